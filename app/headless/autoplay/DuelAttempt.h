#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "app/headless/autoplay/RifleShot.h"
#include "game/data/RoomSetting.h"
#include "game/modes/pvp/ModeCtrl.h"

namespace engine {
class World;
}

// How one duel ended, from the player's side.
struct DuelResult {
    Pvp::ModeCtrl::GameResult result = Pvp::ModeCtrl::GameResult::Draw;
    int playerScore = 0;
    int rivalScore = 0;
    double playSeconds = 0;  // of frames stepped, from the room's entry to the settlement left
};

// Plays one duel through the menu's screens, as a player would: the room's coin entry on the
// room selection, paid from the player's coins, then on each of the player's turns, once its
// banner has gone and the rifle is given back, the player takes a shot at the duel target
// through the rifle's own input (RifleShot), while the rival's turns play by themselves; Claim on the
// settlement, once read, goes back to the rooms. Cards that come up over the screens (the
// tutorial's, a level-up window) are put away.
class DuelAttempt {
public:
    DuelAttempt(engine::World& world, const PlayerModel& player) : hands_(world), player_(player), shot_(hands_, player) {}

    // The rooms as the room selection lists them, the selection opened (and cards over it put
    // away) first; none, with the reason, when it lists none.
    const std::vector<Pvp::RoomSetting>* OpenRooms(std::string& error);
    // Room `roomId`'s record among them; none, with the reason, when it is not listed.
    std::optional<Pvp::RoomSetting> OpenRoom(int roomId, std::string& error);
    // The duel's end; none, with the reason, when the game does not get through it (a room the
    // player cannot pay for, a screen or scene that never comes, a duel that never ends).
    std::optional<DuelResult> Play(int roomId, std::string& error);

private:
    bool EnterRoom(int roomId, std::string& error);
    bool ShootUntilOver(std::string& error);
    bool PlayersTurnReady() const;
    bool Shoot(std::string& error);
    bool LeaveSettlement(std::string& error);

    MenuHands hands_;
    const PlayerModel& player_;
    RifleShot shot_;
    std::string scene_;
    std::size_t shotsFired_ = 0;
};
