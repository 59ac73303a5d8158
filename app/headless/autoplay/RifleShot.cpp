#include "app/headless/autoplay/RifleShot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/HudReading.h"
#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "app/headless/autoplay/TargetSight.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

// The rifle takes half a second to raise, a reload two more: past this it will not open.
constexpr double kScopeOpeningBound = 6;
// The view follows a drag within a quarter second.
constexpr double kViewSettleSeconds = 0.25;
constexpr int kMostAims = 3;
constexpr double kWatchSeconds = 1.5;
constexpr double kCrossingShare = 2;
// The finger's tremor wanders on this time scale.
constexpr double kTremorSeconds = 0.25;
// A lead takes the patrol on to a little past the moment the player starts watching for it.
constexpr double kLeadMarginSeconds = 0.2;

int FramesOf(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * script::kFramesPerSecond))); }

float Length(engine::Vector2 v) { return std::hypot(v.x, v.y); }

// Hears the rifle announce its shot on the bus, for the frame of the release.
struct ReleaseWitness {
    void OnPlayerFire(std::string_view, const Pvp::EventArgs&) { heard = true; }
    bool heard = false;
};

}  // namespace

RifleShot::RifleShot(MenuHands& hands, const PlayerModel& player)
    : hands_(hands), player_(player), finger_(hands.world()) {}

std::optional<RifleShot::Outcome> RifleShot::Take(const std::function<bool()>& mayGoOn, const std::function<bool()>& hurry,
                                                 std::string& error) {
    mayGoOn_ = &mayGoOn;
    hurry_ = &hurry;
    hurried_ = false;
    tremor_ = {};
    if (!Find(error)) return std::nullopt;
    bool ready = Raise();
    if (ready) {
        const auto hold = CountHold(error);
        if (!hold) {
            finger_.Lift();
            return std::nullopt;
        }
        hold_ = *hold;
        ready = Wait(player_.ReadingSeconds(std::abs(hold_.marksAcross) + std::abs(hold_.marksUp))) && AimAndWait();
    }
    if (!ready && !hurried_) return Stop();
    return Release(error) ? std::optional(Outcome::Released) : std::nullopt;
}

bool RifleShot::Find(std::string& error) {
    rifle_ = engine::FindObjectOfType<BoltActionSniperRifle>();
    scope_ = rifle_ ? rifle_->camera.Get() : nullptr;
    solver_ = rifle_ ? rifle_->bulletDemo.Get() : nullptr;
    target_ = solver_ ? TargetSight::NearestTarget(*solver_) : nullptr;
    if (!rifle_ || !scope_ || !solver_) error = "the scene has no rifle with a scope camera and a solver to shoot with";
    else if (!target_) error = "the scene has no target to shoot at";
    if (!error.empty()) return false;
    lastCentre_ = TargetSight::AimCentre(*target_);
    centreVelocity_ = {};
    return true;
}

// Held down in the middle of the screen until the scope is open, then a look.
bool RifleShot::Raise() {
    const engine::Vector2 screen = hands_.world().screenSize;
    planned_ = {screen.x * 0.5f, screen.y * 0.5f};
    finger_.Press(planned_);
    const int bound = FramesOf(kScopeOpeningBound);
    for (int frame = 0; !rifle_->isLookingScope; ++frame)
        if (frame >= bound || !StepFrame()) return false;
    return Wait(player_.ReactionSeconds());
}

std::optional<ReticleHold> RifleShot::CountHold(std::string& error) const {
    const auto hud = HudReading::Read(error);
    if (!hud) return std::nullopt;
    ShotReading reading;
    const float distance = engine::Vector3::Distance(TargetSight::Muzzle(*solver_), TargetSight::AimCentre(*target_));
    reading.distance = hud->distance.value_or(player_.JudgeDistance(distance));
    reading.windSpeed = hud->windSpeed;
    reading.arrowDegrees = player_.ReadArrow(hud->arrowDegrees);
    // The player knows its rifle: the gun table's muzzle velocity, as the solver takes it.
    const int rifle = GameData::EquipingWeaponIndex();
    reading.muzzleVelocity = rifle >= 0 && static_cast<std::size_t>(rifle) < ReadCSV::gunConfig.size()
                                 ? ReadCSV::gunConfig[static_cast<std::size_t>(rifle)].VA
                                 : BulletDemo::ValueAwake;
    const float pictureView = ScopePicture::FieldOfView(*scope_, rifle_->gunCamera.Get());
    return ReticleHold::Count(player_, reading, pictureView, hands_.world().screenSize);
}

// Drags until the crosshair settles on the point, then watches for the moment it is on.
bool RifleShot::AimAndWait() {
    for (int aim = 0; aim < kMostAims; ++aim) {
        traceAims_ = aim + 1;
        const auto point = WantedPoint();
        if (!point) return true;  // the target left the picture: nothing better to do than let go
        const engine::Vector2 miss = player_.DragMiss();
        const double dragSeconds = player_.DragSeconds(Length(*point));
        const engine::Vector2 lead = Lead(dragSeconds + kViewSettleSeconds + 2 * player_.ReactionSeconds() + kLeadMarginSeconds);
        if (std::getenv("PLTRACE")) std::fprintf(stderr, " aim point=%.1f,%.1f lead=%.1f,%.1f v=%.3f,%.3f\n", point->x, point->y, lead.x, lead.y, centreVelocity_.x, centreVelocity_.y);
        if (!Drag(*point + lead + miss) || !Wait(kViewSettleSeconds + player_.ReactionSeconds())) return false;
        if (Watch(kWatchSeconds)) return Wait(player_.ReactionSeconds());
        if (hurried_) return false;
    }
    return true;
}

// The point to put under the crosshair, from the crosshair, in the picture's pixels.
std::optional<engine::Vector2> RifleShot::WantedPoint() const {
    const auto target = ScopePicture::PointInPicture(*scope_, rifle_->gunCamera.Get(), TargetSight::AimCentre(*target_),
                                                     hands_.world().screenSize);
    if (!target) return std::nullopt;
    return *target + hold_.pixels;
}

// How far a patrolling target goes in the picture in that time, as the player judges its speed.
engine::Vector2 RifleShot::Lead(double seconds) const {
    if (!TargetSight::Patrols(*target_)) return {};
    const engine::Vector3 centre = TargetSight::AimCentre(*target_);
    const engine::Vector2 screen = hands_.world().screenSize;
    const engine::Camera* eye = rifle_->gunCamera.Get();
    const auto now = ScopePicture::PointInPicture(*scope_, eye, centre, screen);
    const auto later = ScopePicture::PointInPicture(*scope_, eye, centre + centreVelocity_ * static_cast<float>(seconds), screen);
    if (!now || !later) return {};
    return (*later - *now) * static_cast<float>(player_.PatrolSpeedRead());
}

bool RifleShot::Drag(engine::Vector2 by) {
    const engine::Vector2 from = planned_;
    const int frames = FramesOf(player_.DragSeconds(Length(by)));
    for (int frame = 1; frame <= frames; ++frame) {
        planned_ = from + by * (static_cast<float>(frame) / static_cast<float>(frames));
        if (!StepFrame()) return false;
    }
    return true;
}

bool RifleShot::Wait(double seconds) {
    for (int frame = FramesOf(seconds); frame > 0; --frame)
        if (!StepFrame()) return false;
    return true;
}

// True once the crosshair looks on the point, within the watch: at the first frame it is
// within the player's steadiness of it, or just past its closest approach when that came within
// twice as much (a patrol crossing under the swaying crosshair rarely comes closer).
bool RifleShot::Watch(double seconds) {
    const double steady = player_.SteadyPixels();
    double previous = std::numeric_limits<double>::max();
    for (int frame = FramesOf(seconds); frame > 0; --frame) {
        const auto point = WantedPoint();
        if (!point) return true;
        const double now = Length(*point);
        if (now <= steady || (previous <= kCrossingShare * steady && now > previous)) return true;
        previous = now;
        if (!StepFrame()) return false;
    }
    return false;
}

// One frame with the finger where it means to be, shaken by the tremor; false once the shot is
// to stop or to be let go at once.
bool RifleShot::StepFrame() {
    const double dt = 1.0 / script::kFramesPerSecond;
    // A slow random wander (Ornstein-Uhlenbeck) of the set deviation.
    const double pull = dt / kTremorSeconds;
    const double kick = player_.TremorPixels() * std::sqrt(2 * pull);
    tremor_.x += static_cast<float>(-tremor_.x * pull + PlayerModel::Normal(kick));
    tremor_.y += static_cast<float>(-tremor_.y * pull + PlayerModel::Normal(kick));
    finger_.MoveTo(planned_ + tremor_);
    hands_.Step();
    const engine::Vector3 centre = TargetSight::AimCentre(*target_);
    centreVelocity_ = (centre - lastCentre_) / static_cast<float>(dt);
    lastCentre_ = centre;
    if (!(*mayGoOn_)()) return false;
    if ((*hurry_)() && rifle_->isLookingScope) hurried_ = true;
    return !hurried_;
}

bool RifleShot::Release(std::string& error) {
    if (std::getenv("PLTRACE")) {
        const auto p = WantedPoint();
        std::fprintf(stderr, "PRE wanted=%.1f,%.1f aims=%d\n", p ? p->x : -999, p ? p->y : -999, traceAims_);
    }
    ReleaseWitness witness;
    const auto handler = Pvp::PvpEventCtrl::FireHandler::Bind(&witness, &ReleaseWitness::OnPlayerFire);
    Pvp::PvpEventCtrl::SubscribePlayerFire(handler);
    finger_.Lift();
    hands_.Step();
    Pvp::PvpEventCtrl::UnsubscribePlayerFire(handler);
    if (witness.heard) {
        if (std::getenv("PLTRACE")) {
            const engine::Vector3 c = TargetSight::AimCentre(*target_);
            const auto p = WantedPoint();
            std::fprintf(stderr, "TRACE scope=%d rifle=%d d=%.0f hold=%d,%d step=%d wanted=%.1f,%.1f land-centre=%.3f,%.3f hit=%d\n",
                GameData::EquipingScopeIndex(), GameData::EquipingWeaponIndex(), engine::Vector3::Distance(TargetSight::Muzzle(*solver_), c),
                hold_.marksAcross, hold_.marksUp, hold_.milsPerMark, p ? p->x : -999, p ? p->y : -999,
                solver_->returnPoiont.x - c.x, solver_->returnPoiont.y - c.y, solver_->target ? 1 : 0);
        }
        return true;
    }
    error = "the rifle did not fire when the finger let go with the scope open";
    return false;
}

std::optional<RifleShot::Outcome> RifleShot::Stop() {
    finger_.Lift();
    return Outcome::Stopped;
}
