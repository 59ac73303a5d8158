#include "app/headless/autoplay/CareerAutoplay.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/LogTally.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/LevelList.h"

namespace {

constexpr double kCareerSecondsPerHour = 3600;
constexpr int kCareerSettleFrames = 5 * script::kFramesPerSecond;  // a popup hides in well under a second

std::string CareerSummary(const CareerReport& report) {
    const CareerReport::Row& end = report.rows().back();
    char line[300];
    std::snprintf(line, sizeof line,
                  "career: %.1f game hours: campaign won to level %d in %d attempts, %d duels (%d won); %d coins, "
                  "%d diamonds, player level %d\n",
                  end.hours, end.campaignLevel, end.levelsPlayed, end.duels, end.duelWins, end.coins, end.diamonds,
                  end.playerLevel);
    return line;
}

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

std::string CareerLogLines(const LogTally& log) {
    std::string text =
        "career: the log: " + std::to_string(log.errors()) + " errors, " + std::to_string(log.warnings()) + " warnings\n";
    for (const std::string& line : log.keptLines()) text += "  " + line + "\n";
    return text;
}

std::string CareerHoursPerCpuSecond(double hours, double cpuSeconds) {
    char line[100];
    std::snprintf(line, sizeof line, "career: %.2f game hours a CPU second\n", cpuSeconds > 0 ? hours / cpuSeconds : 0.0);
    return line;
}

}  // namespace

CareerAutoplay::CareerAutoplay(engine::World& world, const Pve::LevelList& campaign, const AutoplayOptions& options,
                               const LogTally& log)
    : world_(world),
      campaign_(campaign),
      hours_(options.hours),
      log_(log),
      player_(options.skill),
      hands_(world),
      levelAttempt_(world, player_),
      duelAttempt_(world, player_) {}

double CareerAutoplay::GameHours() const { return world_.time().unscaledTime / kCareerSecondsPerHour; }

// Rounds of a level and a duel; the rows are taken between rounds, always on the room selection,
// so that they compare like with like.
bool CareerAutoplay::Play(std::string& error) {
    AddRow();
    while (GameHours() < hours_) {
        if (!PlayLevel(error) || !PlayDuelIfAffordable(error)) return false;
        AddDueRows();
    }
    SettleScreens();
    AddRow();
    return true;
}

bool CareerAutoplay::PlayLevel(std::string& error) {
    const int number = std::min(campaignLevel_ + 1, static_cast<int>(campaign_.levels().size()));
    const auto attempt = levelAttempt_.Play(*campaign_.Level(number), error);
    if (!attempt) {
        error = "level " + std::to_string(number) + ": " + error;
        return false;
    }
    ++levelsPlayed_;
    if (attempt->won) campaignLevel_ = std::max(campaignLevel_, number);
    return true;
}

bool CareerAutoplay::PlayDuelIfAffordable(std::string& error) {
    const std::vector<Pvp::RoomSetting>* rooms = duelAttempt_.OpenRooms(error);
    if (!rooms) return false;
    const Pvp::RoomSetting* dearest = nullptr;
    for (const Pvp::RoomSetting& room : *rooms)
        if (room.startCoins <= GameData::Coins() && (!dearest || room.startCoins > dearest->startCoins)) dearest = &room;
    if (!dearest) return true;
    const int roomId = dearest->id;
    const auto duel = duelAttempt_.Play(roomId, error);
    if (!duel) {
        error = "a duel in room " + std::to_string(roomId) + ": " + error;
        return false;
    }
    ++duels_;
    if (duel->result == Pvp::ModeCtrl::GameResult::Win) ++duelWins_;
    return true;
}

// A row for each game hour passed since the last; the end has its own.
void CareerAutoplay::AddDueRows() {
    if (GameHours() < nextRowHour_ || nextRowHour_ >= hours_) return;
    SettleScreens();
    while (GameHours() >= nextRowHour_ && nextRowHour_ < hours_) {
        AddRow();
        ++nextRowHour_;
    }
}

// A screen put away is still held while it hides: a row waits for it to go.
void CareerAutoplay::SettleScreens() { hands_.StepUntil([&] { return !hands_.AnyPopupNotShown(); }, kCareerSettleFrames); }

void CareerAutoplay::AddRow() {
    CareerReport::Row row;
    row.hours = GameHours();
    row.coins = GameData::Coins();
    row.diamonds = GameData::Diamonds();
    row.playerLevel = GameData::PlayerLevel();
    row.campaignLevel = campaignLevel_;
    row.levelsPlayed = levelsPlayed_;
    row.duels = duels_;
    row.duelWins = duelWins_;
    row.footprint = RunFootprint::Take(world_);
    row.logWarnings = log_.warnings();
    row.logErrors = log_.errors();
    report_.Add(row);
}

int CareerAutoplay::Run(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    using namespace AutoplayExit;
    if (!options.reportPath.empty() && !CanWrite(options.reportPath)) {
        errors << "sniper: cannot write the report " << options.reportPath << '\n';
        return kBadRequest;
    }
    // Installed first, so that the start and the shut-down are heard too.
    const LogTally log;
    CareerReport report;
    double cpuSeconds = 0;
    {
        AutoplayGame game(options.seed);
        if (!game.Started(errors)) return kCannotStart;
        const Pve::LevelList* campaign = CampaignLevels(game.world(), errors);
        if (!campaign) return kCannotStart;
        CareerAutoplay career(game.world(), *campaign, options, log);
        const std::clock_t cpuStart = std::clock();
        std::string error;
        const bool played = career.Play(error);
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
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
    const double hours = report.rows().back().hours;
    output << CareerSummary(report) << CareerMemoryLine(report) << CareerLogLines(log)
           << PaceLine(hours * kCareerSecondsPerHour, cpuSeconds) << CareerHoursPerCpuSecond(hours, cpuSeconds);
    return log.errors() == 0 ? kDone : kAttemptFailed;
}
