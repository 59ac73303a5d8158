#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/headless/autoplay/ArsenalHands.h"
#include "app/headless/autoplay/AutoplayOptions.h"
#include "app/headless/autoplay/CareerReport.h"
#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/GearPolicy.h"
#include "app/headless/autoplay/LevelAttempt.h"
#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "app/headless/autoplay/WheelHands.h"

namespace engine {
class World;
}
namespace Pve {
class LevelList;
struct LevelAsset;
}
class LogTally;

// A career played by the autoplay's player in one process, as a person plays over days, in
// rounds through the menu's screens:
//   gear    on the arsenal page, what the gear policy buys (GearPolicy), keeping in coins four
//           fees of the room it plays, and the scope it picks for what comes next;
//   level   the campaign's first level not won (a lost level is played again; once the last is
//           won, the last again, for its reward);
//   duel    in the dearest room whose fee is at most a quarter of its coins, so that a few losses
//           in a row do not put it out of the room (none while no fee is);
//   wheel   the free wheel's spin, once each day of the game clock, which starts on a Monday
//           morning (2026-01-05 09:00) and runs on with the game's time.
// The player starts as a new one, on a profile of its own, with the outside services' stand-ins
// answering as shipped; its coins, diamonds, level and prizes are what the game pays it. The
// career stops at the first round's end past its game hours; the report has a row at the start,
// one per game hour and one at the end, and each room's duels by the loadout they were played with.
class CareerAutoplay {
public:
    CareerAutoplay(engine::World& world, const Pve::LevelList& campaign, const GearPolicy& policy,
                   const AutoplayOptions& options, const LogTally& log);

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

    // The dearest room whose fee is at most this share of the coins.
    static constexpr int kCoinsPerFee = 4;

private:
    const Pve::LevelAsset& NextLevel() const;
    bool Shop(std::string& error);
    bool EquipScope(int scope, std::string& error);
    bool PlayLevel(std::string& error);
    bool PlayDuelIfAffordable(std::string& error);
    const Pvp::RoomSetting* RoomToPlay(const std::vector<Pvp::RoomSetting>& rooms) const;
    bool SpinWheelOnANewDay(std::string& error);
    void AddDueRows();
    void SettleScreens();
    void AddRow();

    engine::World& world_;
    const Pve::LevelList& campaign_;
    const GearPolicy& policy_;
    const double hours_;
    const std::uint64_t seed_;
    const LogTally& log_;
    PlayerModel player_;
    MenuHands hands_;
    ArsenalHands arsenal_;
    WheelHands wheel_;
    LevelAttempt levelAttempt_;
    DuelAttempt duelAttempt_;
    CareerReport report_;
    int campaignLevel_ = 0;  // the highest level won
    int levelsPlayed_ = 0;
    int duels_ = 0;
    int duelWins_ = 0;
    int wheelSpins_ = 0;
    int lastRoom_ = 0;
    std::vector<bool> roomEntered_;
    std::optional<std::chrono::local_days> lastSpinDay_;
    int nextRowHour_ = 1;
};
