#include "app/headless/autoplay/RifleShot.h"

#include <algorithm>
#include <cmath>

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
constexpr double kWobbleSeconds = 1;
// The finger's tremor wanders on this time scale.
constexpr double kTremorSeconds = 0.25;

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
    hold_ = {};
    wobble_.clear();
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

// Drags until the crosshair settles on the point, then watches for the moment it is on. A
// patrolling target is led: the crosshair goes where the player judges it will be once it
// watches, and waits for it there.
bool RifleShot::AimAndWait() {
    for (int aim = 0; aim < kMostAims; ++aim) {
        const auto point = WantedPoint();
        if (!point) return true;  // the target left the picture: nothing better to do than let go
        const double dragSeconds = player_.DragSeconds(Length(*point));
        const double lead = dragSeconds + kViewSettleSeconds + 2 * player_.ReactionSeconds();
        const engine::Vector2 velocity = PatrolVelocity() * static_cast<float>(player_.PatrolSpeedRead());
        const engine::Vector2 miss = player_.DragMiss();
        if (!Drag(*point + velocity * static_cast<float>(lead) + miss, dragSeconds)) return false;
        if (!Wait(kViewSettleSeconds + player_.ReactionSeconds())) return false;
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

// How fast a patrolling target goes across the picture, in pixels a second.
engine::Vector2 RifleShot::PatrolVelocity() const {
    if (!TargetSight::Patrols(*target_)) return {};
    const engine::Vector3 centre = TargetSight::AimCentre(*target_);
    const engine::Vector2 screen = hands_.world().screenSize;
    const engine::Camera* eye = rifle_->gunCamera.Get();
    const auto now = ScopePicture::PointInPicture(*scope_, eye, centre, screen);
    const auto later = ScopePicture::PointInPicture(*scope_, eye, centre + centreVelocity_, screen);
    if (!now || !later) return {};
    return *later - *now;
}

bool RifleShot::Drag(engine::Vector2 by, double seconds) {
    const engine::Vector2 from = planned_;
    const int frames = FramesOf(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        planned_ = from + by * (static_cast<float>(frame) / static_cast<float>(frames));
        if (!StepFrame()) return false;
    }
    // The wobble is watched on a point that stands where the target is now.
    stillPoint_ = TargetSight::AimCentre(*target_);
    wobble_.clear();
    return true;
}

bool RifleShot::Wait(double seconds) {
    for (int frame = FramesOf(seconds); frame > 0; --frame)
        if (!StepFrame()) return false;
    return true;
}

// True at the first frame the crosshair looks on the point, within the watch: within the
// player's steadiness of it, or within the wobble of the crosshair itself (the breath, the
// tremor) over the last second, which the eye cannot see past.
bool RifleShot::Watch(double seconds) {
    for (int frame = FramesOf(seconds); frame > 0; --frame) {
        const auto point = WantedPoint();
        if (!point || Length(*point) <= std::max(player_.SteadyPixels(), Wobble())) return true;
        if (!StepFrame()) return false;
    }
    return false;
}

// The spread, across or up, of where a point that stands still shows in the picture.
double RifleShot::Wobble() const {
    if (wobble_.size() < 2) return 0;
    engine::Vector2 low = wobble_.front(), high = wobble_.front();
    for (const engine::Vector2 at : wobble_) {
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return std::max(high.x - low.x, high.y - low.y);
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
    if (const auto still = ScopePicture::PointInPicture(*scope_, rifle_->gunCamera.Get(), stillPoint_, hands_.world().screenSize)) {
        wobble_.push_back(*still);
        if (static_cast<int>(wobble_.size()) > FramesOf(kWobbleSeconds)) wobble_.pop_front();
    }
    if (!(*mayGoOn_)()) return false;
    if ((*hurry_)() && rifle_->isLookingScope) hurried_ = true;
    return !hurried_;
}

bool RifleShot::Release(std::string& error) {
    ReleaseWitness witness;
    const auto handler = Pvp::PvpEventCtrl::FireHandler::Bind(&witness, &ReleaseWitness::OnPlayerFire);
    Pvp::PvpEventCtrl::SubscribePlayerFire(handler);
    finger_.Lift();
    hands_.Step();
    Pvp::PvpEventCtrl::UnsubscribePlayerFire(handler);
    if (witness.heard) return true;
    error = "the rifle did not fire when the finger let go with the scope open";
    return false;
}

std::optional<RifleShot::Outcome> RifleShot::Stop() {
    finger_.Lift();
    return Outcome::Stopped;
}
