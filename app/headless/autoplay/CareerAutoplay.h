#pragma once

#include <iosfwd>
#include <string>

#include "app/headless/autoplay/AutoplayOptions.h"
#include "app/headless/autoplay/CareerReport.h"
#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/LevelAttempt.h"
#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"

namespace engine {
class World;
}
namespace Pve {
class LevelList;
}
class LogTally;

// A career played by the autoplay's player in one process, as a person plays over days: the
// campaign's levels in order (a lost level is played again; once the last is won, the last
// again, for its reward), each followed by a duel in the dearest room the player's coins pay
// the fee of (the campaign alone while none is), all through the menu's screens as the
// campaign and duel autoplays go. The player starts as a new one, on a profile of its own, with
// the outside services' stand-ins answering as shipped; its coins, diamonds and level are what
// the game pays it. The career stops once its game hours are played; the report has a row at
// the start, one per game hour and one at the end.
class CareerAutoplay {
public:
    CareerAutoplay(engine::World& world, const Pve::LevelList& campaign, const AutoplayOptions& options,
                   const LogTally& log);

    // Playing until the hours are reached; false, with the reason, when the game does not get
    // through an attempt.
    bool Play(std::string& error);
    const CareerReport& report() const { return report_; }
    double GameHours() const;

    // `--autoplay career`: plays the career, prints its summary, the log's warnings and errors
    // and the pace, and writes the report when one is asked for. Exit codes (AutoplayExit): 0 the
    // career was played to its end with no error in the log; 1 the game did not get through an
    // attempt, or the log has an error; 2 the report cannot be written; 3 the game cannot start.
    static int Run(const AutoplayOptions& options, std::ostream& output, std::ostream& errors);

private:
    bool PlayLevel(std::string& error);
    bool PlayDuelIfAffordable(std::string& error);
    void AddDueRows();
    void SettleScreens();
    void AddRow();

    engine::World& world_;
    const Pve::LevelList& campaign_;
    const double hours_;
    const LogTally& log_;
    PlayerModel player_;
    MenuHands hands_;
    LevelAttempt levelAttempt_;
    DuelAttempt duelAttempt_;
    CareerReport report_;
    int campaignLevel_ = 0;  // the highest level won
    int levelsPlayed_ = 0;
    int duels_ = 0;
    int duelWins_ = 0;
    int nextRowHour_ = 1;
};
