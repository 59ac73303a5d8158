#include "app/headless/autoplay/DuelAttempt.h"

#include <cmath>
#include <numeric>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/TargetSight.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/shooting/ballistics/RoomManager.h"
#include "uifw/events/UiEvents.h"

namespace {

// Generous bounds: a scene loads in a few frames, and ten turns of at most 20 s each with their
// banners and the rival's show last well under five minutes. Past them the game is stuck.
constexpr int kLoadFrames = 10 * script::kFramesPerSecond;
constexpr int kDuelFrames = 300 * script::kFramesPerSecond;

int Total(const std::vector<Pvp::BulletHitEventArgs>& record) {
    return std::accumulate(record.begin(), record.end(), 0,
                           [](int sum, const Pvp::BulletHitEventArgs& shot) { return sum + shot.Score; });
}

}  // namespace

std::optional<DuelResult> DuelAttempt::Play(const Pvp::RoomSetting& room, std::string& error) {
    frames_ = 0;
    shotsFired_ = 0;
    if (!EnterRoom(room, error) || !ShootUntilOver(error)) return std::nullopt;
    const Pvp::ModeCtrl& mode = *Pvp::ModeCtrl::Instance;
    DuelResult result{mode.GetGameResult(), Total(mode.playerRecord), Total(mode.rivalRecord), 0};
    if (!LeaveDuel(error)) return std::nullopt;
    result.playSeconds = static_cast<double>(frames_) / script::kFramesPerSecond;
    return result;
}

bool DuelAttempt::EnterRoom(const Pvp::RoomSetting& room, std::string& error) {
    Pvp::RoomManager::CurrentRoomSetting = room;
    uifw::UiEvents::Send("Go To PVP");
    const bool loaded = StepUntil(
        [&] {
            const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
            if (!mode || world_.IsLoadingScene()) return false;
            scene_ = mode->gameObject().scene()->name();
            return true;
        },
        kLoadFrames);
    if (!loaded) error = "no duel of room " + std::to_string(room.id) + " began within " + std::to_string(kLoadFrames) + " frames";
    return loaded;
}

bool DuelAttempt::ShootUntilOver(std::string& error) {
    const long lastFrame = frames_ + kDuelFrames;
    while (frames_ < lastFrame) {
        const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
        if (!mode) {
            error = "the duel's controller went away before the duel ended";
            return false;
        }
        if (mode->CheckGameOver()) return true;
        if (!PlayersTurnReady()) {
            Step();
            continue;
        }
        if (!Shoot(error)) return false;
    }
    error = "the duel did not end within " + std::to_string(kDuelFrames / script::kFramesPerSecond) + " s of play";
    return false;
}

// The player's turn has begun (its banner has gone, so the timer runs), the rifle is free, and
// the player's last shot has been recorded.
bool DuelAttempt::PlayersTurnReady() const {
    const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
    return mode && mode->isPlayersTurn && mode->_isTimmerEnabled && GameManager::single().isFire &&
           mode->playerRecord.size() >= shotsFired_;
}

bool DuelAttempt::Shoot(std::string& error) {
    BulletDemo* solver = engine::FindObjectOfType<BulletDemo>();
    engine::GameObject* body = solver ? TargetSight::NearestTarget(*solver) : nullptr;
    if (!body) {
        error = "the duel has no solver or no target to shoot at";
        return false;
    }
    const long release =
        frames_ + std::lround(player_.ShotSeconds(TargetSight::Situation(*solver, *body)) * script::kFramesPerSecond);
    // Too slow a player loses the turn to the timer, as a person would.
    while (frames_ < release && PlayersTurnReady()) Step();
    if (!PlayersTurnReady()) return true;
    Pvp::PvpEventCtrl::NotifyPlayerFire();
    solver->Fire(player_.Aim(TargetSight::Situation(*solver, *body)), body);
    GameManager::single().isFire = false;
    ++shotsFired_;
    return true;
}

bool DuelAttempt::LeaveDuel(std::string& error) {
    uifw::UiEvents::Send("Back To Room");
    const bool left = StepUntil([&] { return !world_.FindScene(scene_) && !world_.IsLoadingScene(); }, kLoadFrames);
    if (!left) error = "\"" + scene_ + "\" was not unloaded within " + std::to_string(kLoadFrames) + " frames";
    return left;
}

bool DuelAttempt::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Step();
    }
    return done();
}

void DuelAttempt::Step() {
    world_.Step(ScenarioRunner::kFrameSeconds);
    ++frames_;
}
