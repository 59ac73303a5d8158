#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/headless/autoplay/PlayerModel.h"
#include "game/modes/pvp/ModeCtrl.h"

namespace engine {
class World;
}
namespace Pvp {
struct RoomSetting;
}

// How one duel ended, from the player's side.
struct DuelResult {
    Pvp::ModeCtrl::GameResult result = Pvp::ModeCtrl::GameResult::Draw;
    int playerScore = 0;
    int rivalScore = 0;
    double playSeconds = 0;  // of frames stepped, from the entry to the way back to the rooms
};

// Plays one duel through the game: the room is made current and "Go To PVP" loads its scene;
// on each of the player's turns (once its banner has gone and the rifle is given back) the player
// takes its time and fires through the rifle's solver at the target, while the rival's turns
// play by themselves; after the tenth shot "Back To Room" unloads the scene.
class DuelAttempt {
public:
    DuelAttempt(engine::World& world, const PlayerModel& player) : world_(world), player_(player) {}

    // The duel's end; none, with the reason, when the game does not get through it (a scene that
    // never loads, a duel that never ends).
    std::optional<DuelResult> Play(const Pvp::RoomSetting& room, std::string& error);

private:
    bool EnterRoom(const Pvp::RoomSetting& room, std::string& error);
    bool ShootUntilOver(std::string& error);
    bool PlayersTurnReady() const;
    bool Shoot(std::string& error);
    bool LeaveDuel(std::string& error);

    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void Step();

    engine::World& world_;
    const PlayerModel& player_;
    std::string scene_;
    long frames_ = 0;
    std::size_t shotsFired_ = 0;
};
