#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "app/headless/autoplay/RifleShot.h"

namespace engine {
class World;
}
namespace Pve {
struct LevelAsset;
}
namespace uifw {
class Popup;
}

// How one attempt at a level ended.
struct AttemptResult {
    bool won = false;
    int stars = 0;          // as the win settlement shows them; 0 on a fail
    int score = 0;          // the level's total score at its end
    double playSeconds = 0; // of frames stepped, from the level's entry pressed to the settlement left
};

// Plays one attempt at a campaign level through the menu's screens, as a player would: the
// level's entry on the selection, Start on its card, shots at the nearest target through the
// rifle's own input (RifleShot), and Leave on the settlement, which brings the selection back.
// The level must be unlocked already. The next shot waits for the rifle to be given back and for
// the last shot's score. Cards that come up over the screens (the tutorial's) are put away.
class LevelAttempt {
public:
    LevelAttempt(engine::World& world, const PlayerModel& player) : hands_(world), player_(player), shot_(hands_, player) {}

    // The attempt's end; none, with the reason, when the game does not get through it (a screen
    // that never comes, a level that never ends).
    std::optional<AttemptResult> Play(const Pve::LevelAsset& level, std::string& error);

private:
    bool StartLevel(const Pve::LevelAsset& level, std::string& error);
    bool ShootUntilSettled(std::string& error);
    void AwaitLateScores();
    AttemptResult ReadSettlement() const;
    bool LeaveSettlement(const Pve::LevelAsset& level, std::string& error);

    uifw::Popup* LatestSettlement() const;
    bool Settled() const;

    MenuHands hands_;
    const PlayerModel& player_;
    RifleShot shot_;
    int shotsFired_ = 0;
};
