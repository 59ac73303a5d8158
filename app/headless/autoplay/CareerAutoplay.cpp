/*
 * Plays a career through the game's menus in rounds and turns it into a report. A round shops,
 * plays a level, plays a duel if a room is affordable and tries the wheel on a new date; rows are
 * sampled between rounds from the game's live data and the career's own counters. A step that
 * fails fills the error text and ends the career, so no step follows a failed one. Run wraps this:
 * it sets up log, game, campaign and policy in that order, measures the CPU time of the play
 * alone, and writes and prints once the game is gone.
 */
#include "app/headless/autoplay/CareerAutoplay.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/LogTally.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/LevelList.h"
#include "game/meta/arsenal/Loadout.h"

namespace {

constexpr double kCareerSecondsPerHour = 3600;
constexpr int kCareerSettleFrames = 5 * script::kFramesPerSecond;  // a popup hides in well under a second
constexpr const char* kCareerClockStart = "2026-01-05T09:00:00";

// The row passed in is the career's last one, whose counters run from the start, so no summing
// over rows is needed.
std::string CareerSummary(const CareerReport::Row& end) {
    char line[320];
    std::snprintf(line, sizeof line,
                  "career: %.1f game hours: campaign won to level %d in %d attempts, %d duels (%d won), %d free spins; "
                  "%d coins, %d diamonds, player level %d, rifle %d, scope %d\n",
                  end.hours, end.campaignLevel, end.levelsPlayed, end.duels, end.duelWins, end.wheelSpins, end.coins,
                  end.diamonds, end.playerLevel, end.rifle, end.scope);
    return line;
}

// Growth has a value only when both of its rows hold a memory reading, so the readings can be
// dereferenced after the check. The report here holds a single career, which makes the last row of
// the report the row the growth ends at. For example 204800 kB at hour 1 and 206848 kB at hour 11
// print as 200.0 MB, 202.0 MB and +204.8 kB a game hour.
std::string CareerMemoryLine(const CareerReport& report) {
    const CareerReport::Row* first = report.FirstRowAfterAnHour();
    const auto growth = report.MemoryGrowthPerHour();
    if (!first || !growth) return "career: resident memory: too short a career to tell its growth\n";
    char line[200];
    std::snprintf(line, sizeof line,
                  "career: resident memory %.1f MB at hour %.1f, %.1f MB at hour %.1f: %+.1f kB a game hour\n",
                  static_cast<double>(*first->footprint.residentKilobytes) / 1024, first->hours,
                  static_cast<double>(*report.rows().back().footprint.residentKilobytes) / 1024,
                  report.rows().back().hours, *growth);
    return line;
}

// One line per room and loadout. The mark for a first entry means that the first duel in the room
// was among these, not that all of them were; the range in brackets is the interval around the win
// rate.
std::string CareerRoomLines(const CareerReport& report) {
    std::string text;
    for (const CareerReport::RoomRow& room : report.rooms()) {
        const RateInterval win = room.WinRate();
        char line[200];
        std::snprintf(line, sizeof line, "career: room %d, rifle %d, scope %d%s: %d duels, won %.1f %% (%.1f to %.1f)\n",
                      room.room, room.rifle, room.scope, room.firstEntries > 0 ? " (first entry)" : "", room.duels,
                      100 * win.rate, 100 * win.low, 100 * win.high);
        text += line;
    }
    return text;
}

std::string CareerLogLines(const LogTally& log) {
    std::string text =
        "career: the log: " + std::to_string(log.errors()) + " errors, " + std::to_string(log.warnings()) + " warnings\n";
    for (const std::string& line : log.keptLines()) text += "  " + line + "\n";
    return text;
}

// A CPU time of zero prints as 0.00 instead of dividing by it; 10 game hours in 4 CPU seconds
// print as 2.50.
std::string CareerHoursPerCpuSecond(double hours, double cpuSeconds) {
    char line[100];
    std::snprintf(line, sizeof line, "career: %.2f game hours a CPU second\n", cpuSeconds > 0 ? hours / cpuSeconds : 0.0);
    return line;
}

}  // namespace

// The world, campaign, policy and log are held by reference and must outlive the career. The hands
// are declared before the arsenal and the wheel, and the player before the two attempts, because
// members are built in the order of their declaration and the later ones are given the earlier.
CareerAutoplay::CareerAutoplay(engine::World& world, const Pve::LevelList& campaign, const GearPolicy& policy,
                               const AutoplayOptions& options, const LogTally& log)
    : world_(world),
      campaign_(campaign),
      policy_(policy),
      hours_(options.hours),
      seed_(options.seed),
      log_(log),
      player_(options.skill),
      hands_(world),
      arsenal_(hands_),
      wheel_(hands_),
      levelAttempt_(world, player_),
      duelAttempt_(world, player_) {}

// Counts the world's unscaled time, so a change of the game's time scale does not stretch or
// shrink the career's hours.
double CareerAutoplay::GameHours() const { return world_.time().unscaledTime / kCareerSecondsPerHour; }

// Rounds of gear, a level, a duel and the wheel; the rows are taken between rounds, always on
// the room selection, so that they compare like with like.
bool CareerAutoplay::Play(std::string& error) {
    // Set before the first row and the first spin, so that the dates the wheel goes by do not
    // depend on the day of the run. Run gives the device's clock back after Play, whether it
    // succeeded or not.
    engine::WallClock::Set(*engine::LocalDateTime::ParseIso(kCareerClockStart, engine::WallClock::DeviceOffset()));
    AddRow();
    while (GameHours() < hours_) {
        // The order matters: shopping comes first so that the level and the duel are played with
        // the new gear. The hours are checked between rounds, so the last round is finished even
        // when it runs past them.
        if (!Shop(error) || !PlayLevel(error) || !PlayDuelIfAffordable(error) || !SpinWheelOnANewDay(error)) return false;
        AddDueRows();
    }
    SettleScreens();
    AddRow();
    return true;
}

const Pve::LevelAsset& CareerAutoplay::NextLevel() const {
    // With 50 levels, a career that has won none gets level 1, and one that has won level 50 gets
    // min(51, 50), level 50 again. A loss leaves campaignLevel_ as it was, so the same level comes
    // back next round.
    return *campaign_.Level(std::min(campaignLevel_ + 1, static_cast<int>(campaign_.levels().size())));
}

// The coins kept back: four fees of the room the player plays, or of the first while it plays none.
bool CareerAutoplay::Shop(std::string& error) {
    const std::vector<Pvp::RoomSetting>* rooms = duelAttempt_.OpenRooms(error);
    if (!rooms) return false;
    const Pvp::RoomSetting* room = RoomToPlay(*rooms);
    if (!room && !rooms->empty()) room = &rooms->front();
    // A fee of 50 keeps back 200 coins. When no room is open at all, nothing is kept back.
    const int reserve = room ? kCoinsPerFee * room->startCoins : 0;
    // The policy is asked afresh after each purchase, since buying changes what is owned and what
    // is left to spend; the loop ends when it names nothing more.
    while (const auto item =
               policy_.NextPurchase(Gear::Owned(), GameData::Coins(), GameData::Diamonds(), NextLevel().recommendedScope, reserve))
        if (!arsenal_.Buy(*item, error)) return false;
    return true;
}

// The scope is looked up among the policy's items because the arsenal equips an item, not an
// index. A scope already equipped returns at once without touching the arsenal, and one that is
// not among the items is an error.
bool CareerAutoplay::EquipScope(int scope, std::string& error) {
    if (Loadout::Equipped(ArsenalKind::Scope) == scope) return true;
    for (const ArsenalItem& item : policy_.items())
        if (item.kind == ArsenalKind::Scope && item.index == scope) return arsenal_.Equip(item, error);
    error = "the arsenal sells no scope " + std::to_string(scope);
    return false;
}

bool CareerAutoplay::PlayLevel(std::string& error) {
    const Pve::LevelAsset& level = NextLevel();
    // The arsenal is left even when the scope needed no change, as Shop may have used it just
    // before.
    if (!EquipScope(GearPolicy::LevelScope(Gear::Owned(), level.recommendedScope), error) || !arsenal_.Leave(error)) return false;
    const auto attempt = levelAttempt_.Play(level, error);
    if (!attempt) {
        // The level number is put in front of the reason here, and Run adds the game hour in front
        // of that.
        error = "level " + std::to_string(level.level) + ": " + error;
        return false;
    }
    // A lost attempt counts as well, since a loss is a result and not a failure. The maximum keeps
    // campaignLevel_ from ever falling.
    ++levelsPlayed_;
    if (attempt->won) campaignLevel_ = std::max(campaignLevel_, level.level);
    return true;
}

// With 1000 coins and fees of 100, 250 and 500, the room for 250 is taken: four times 250 is just
// within the coins, four times 500 is not. Of two equal fees the first stays chosen. The result
// points into the list passed in, and is null when no fee fits.
const Pvp::RoomSetting* CareerAutoplay::RoomToPlay(const std::vector<Pvp::RoomSetting>& rooms) const {
    const Pvp::RoomSetting* dearest = nullptr;
    for (const Pvp::RoomSetting& room : rooms)
        if (kCoinsPerFee * room.startCoins <= GameData::Coins() && (!dearest || room.startCoins > dearest->startCoins))
            dearest = &room;
    return dearest;
}

bool CareerAutoplay::PlayDuelIfAffordable(std::string& error) {
    const std::vector<Pvp::RoomSetting>* rooms = duelAttempt_.OpenRooms(error);
    if (!rooms) return false;
    const Pvp::RoomSetting* chosen = RoomToPlay(*rooms);
    // Having too few coins is no failure: the round goes on without a duel.
    if (!chosen) return true;
    // Copied, so that the steps below do not depend on the list behind the pointer staying as it
    // is.
    const Pvp::RoomSetting room = *chosen;
    const int scope = policy_.DuelScope(Gear::Owned(), static_cast<float>(room.distance), room.windMax, world_.screenSize);
    if (!EquipScope(scope, error) || !arsenal_.Leave(error)) return false;
    // Read before the duel, so that the result is booked under the loadout it was played with.
    const int rifle = Loadout::Equipped(ArsenalKind::Rifle);
    const auto duel = duelAttempt_.Play(room.id, error);
    if (!duel) {
        error = "a duel in room " + std::to_string(room.id) + ": " + error;
        return false;
    }
    // The room's id is the index, so the list grows to id + 1: entering room 5 first makes it six
    // long, with the others unmarked. Ids must not be negative.
    if (roomEntered_.size() <= static_cast<std::size_t>(room.id)) roomEntered_.resize(static_cast<std::size_t>(room.id) + 1, false);
    const bool first = !roomEntered_[static_cast<std::size_t>(room.id)];
    roomEntered_[static_cast<std::size_t>(room.id)] = true;
    using Result = Pvp::ModeCtrl::GameResult;
    // Exactly one of the three counts is to be 1 for a win, a draw or a fail, since AddDuel takes
    // their sum as the number of duels.
    report_.AddDuel(seed_, room.id, rifle, scope, room.startCoins, first, duel->result == Result::Win ? 1 : 0,
                    duel->result == Result::Draw ? 1 : 0, duel->result == Result::Fail ? 1 : 0);
    ++duels_;
    if (duel->result == Result::Win) ++duelWins_;
    lastRoom_ = room.id;
    return true;
}

bool CareerAutoplay::SpinWheelOnANewDay(std::string& error) {
    const auto today = engine::WallClock::Now().Date();
    // Before the first spin the optional is empty and equals no date, so the first round tries the
    // wheel.
    if (lastSpinDay_ == today) return true;
    bool spun = false;
    if (!wheel_.SpinFreeWheel(spun, error)) {
        error = "the free wheel: " + error;
        return false;
    }
    // The day is marked even when the wheel gave no spin, so there is one try a date; the counter
    // goes up just for a real spin.
    lastSpinDay_ = today;
    wheelSpins_ += spun ? 1 : 0;
    return true;
}

// A row for each game hour passed since the last; the end has its own.
void CareerAutoplay::AddDueRows() {
    // For a career of 3 hours this gives the rows of hours 1 and 2, and Play adds the one at the
    // end.
    if (GameHours() < nextRowHour_ || nextRowHour_ >= hours_) return;
    SettleScreens();
    // A long round can pass several hours. From hour 2 due to a time of 3.2, two rows are added,
    // both with the time and state of now, and hour 4 is due next.
    while (GameHours() >= nextRowHour_ && nextRowHour_ < hours_) {
        AddRow();
        ++nextRowHour_;
    }
}

// A screen put away is still held while it hides: a row waits for it to go.
void CareerAutoplay::SettleScreens() { hands_.StepUntil([&] { return !hands_.AnyPopupNotShown(); }, kCareerSettleFrames); }

// Totals are written as they stand, not as changes since the last row. The footprint and the log
// counts are taken at the same moment, so a rise in memory can be set against the progress made.
void CareerAutoplay::AddRow() {
    CareerReport::Row row;
    row.seed = seed_;
    row.hours = GameHours();
    row.coins = GameData::Coins();
    row.diamonds = GameData::Diamonds();
    row.playerLevel = GameData::PlayerLevel();
    row.campaignLevel = campaignLevel_;
    row.levelsPlayed = levelsPlayed_;
    row.duels = duels_;
    row.duelWins = duelWins_;
    row.wheelSpins = wheelSpins_;
    row.rifle = Loadout::Equipped(ArsenalKind::Rifle);
    row.scope = Loadout::Equipped(ArsenalKind::Scope);
    row.room = lastRoom_;
    row.footprint = RunFootprint::Take(world_);
    row.logWarnings = log_.warnings();
    row.logErrors = log_.errors();
    report_.Add(row);
}

int CareerAutoplay::Run(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    using namespace AutoplayExit;
    // Checked before the game starts, so that a long career is not played for a report that cannot
    // be stored.
    if (!options.reportPath.empty() && !CanWrite(options.reportPath)) {
        errors << "sniper: cannot write the report " << options.reportPath << '\n';
        return kBadRequest;
    }
    // Installed first, so that the start and the shut-down are heard too.
    const LogTally log;
    CareerReport report;
    double cpuSeconds = 0;
    {
        // The game lives in this block alone. The report and the CPU time are declared outside it
        // to survive its end, and the log is read after it, so that messages of the shut-down
        // count in the exit code.
        AutoplayGame game(options.seed);
        if (!game.Started(errors)) return kCannotStart;
        const Pve::LevelList* campaign = CampaignLevels(game.world(), errors);
        if (!campaign) return kCannotStart;
        std::string error;
        const auto policy = GearPolicy::OfGame(game.world(), error);
        if (!policy) {
            errors << "sniper: the arsenal cannot be read: " << error << '\n';
            return kCannotStart;
        }
        CareerAutoplay career(game.world(), *campaign, *policy, options, log);
        const std::clock_t cpuStart = std::clock();
        const bool played = career.Play(error);
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        engine::WallClock::UseDevice();
        if (!played) {
            char hour[32];
            std::snprintf(hour, sizeof hour, "%.2f", career.GameHours());
            errors << "sniper: career, game hour " << hour << ", " << error << '\n' << CareerLogLines(log);
            return kAttemptFailed;
        }
        report = career.report();
    }
    std::string error;
    if (!options.reportPath.empty() && !report.Write(options.reportPath, error)) {
        errors << "sniper: " << error << '\n';
        return kBadRequest;
    }
    // A career that was played through has at least its start and end rows, so there is a last row
    // to read.
    const double hours = report.rows().back().hours;
    output << CareerSummary(report.rows().back()) << CareerRoomLines(report) << CareerMemoryLine(report)
           << CareerLogLines(log) << PaceLine(hours * kCareerSecondsPerHour, cpuSeconds)
           << CareerHoursPerCpuSecond(hours, cpuSeconds);
    // An error in the log fails the run even though the report has been written and the summary
    // printed.
    return log.errors() == 0 ? kDone : kAttemptFailed;
}
