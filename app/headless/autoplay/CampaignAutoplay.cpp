/*
 * Carries out an autoplay request and returns its exit code. Careers and duels are handed on to
 * their own code; merging reads reports and never starts the game; a campaign starts it, plays
 * each level in the range, and writes the report only after every attempt went through. Report
 * paths for duels, merges and campaigns are tried before the work begins.
 */
#include "app/headless/autoplay/CampaignAutoplay.h"

#include <ctime>
#include <string>

#include "app/headless/autoplay/AutoplayReport.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/CareerAutoplay.h"
#include "app/headless/autoplay/CareerReport.h"
#include "app/headless/autoplay/CsvCells.h"
#include "app/headless/autoplay/DuelReport.h"
#include "app/headless/autoplay/DuelAutoplay.h"
#include "app/headless/autoplay/GearPolicy.h"
#include "app/headless/autoplay/LevelAttempt.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/data/GameData.h"
#include "game/data/LevelList.h"
#include "game/data/PveRecordManager.h"

namespace {

using namespace AutoplayExit;

// Gathers the results of one campaign run. It holds the options and streams by reference, so they
// must outlive it.
class CampaignRun {
public:
    CampaignRun(const AutoplayOptions& options, std::ostream& output, std::ostream& errors)
        : options_(options), output_(output), errors_(errors), player_(options.skill) {}

    int Play(const Pve::LevelList& list, engine::World& world) {
        // ReadLevels sets both ends together with the first no higher than the last, so checking
        // the last against the list bounds the first too.
        const int last = options_.lastLevel.value_or(static_cast<int>(list.levels().size()));
        if (last > static_cast<int>(list.levels().size())) {
            errors_ << "sniper: --levels goes to " << last << ", but the campaign has " << list.levels().size()
                    << " levels\n";
            return kBadRequest;
        }
        // Play may begin past level 1 and goes on after a level that was never won, so the
        // unlocking cannot be left to victories. A level without a record is passed over.
        for (int level = options_.firstLevel; level <= last; ++level)
            if (Pve::PveRecord* record = Pve::PveRecordManager::GetPveRecord(level))
                record->Status = Pve::LevelStatus::Unlocked;
        std::string error;
        const auto policy = GearPolicy::OfGame(world, error);
        if (!policy) {
            errors_ << "sniper: the arsenal cannot be read: " << error << '\n';
            return kCannotStart;
        }
        // Taken once, before any attempt, so that every level's budget starts from the same sum
        // whatever the play does to the profile.
        const int newProfileCoins = GameData::Coins();
        LevelAttempt attempt(world, player_);
        // Processor time, not time on the clock, and without the game's start. It is stored only
        // when the whole range was played.
        const std::clock_t cpuStart = std::clock();
        for (int level = options_.firstLevel; level <= last; ++level) {
            EquipAsOnReaching(*list.Level(level), list, *policy, newProfileCoins);
            if (!PlayLevel(*list.Level(level), attempt)) return kAttemptFailed;
        }
        cpuSeconds_ = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        return kDone;
    }

    const AutoplayReport& report() const { return report_; }

    void PrintPace() const { output_ << PaceLine(playSeconds_, cpuSeconds_); }

private:
    // The gear a player has on reaching the level from the campaign alone: a new profile's
    // coins and the reward of every level before it, won once, spent by the gear policy.
    static void EquipAsOnReaching(const Pve::LevelAsset& level, const Pve::LevelList& list, const GearPolicy& policy,
                                  int newProfileCoins) {
        // With 100 coins at the start and rewards of 50 and 60 for levels 1 and 2, level 3 is
        // reached with 210; its own reward is not counted. The actual results play no part, so the
        // budget for level 5 is the same whether it is played alone or after the others, and
        // reports of separate ranges can be joined.
        int coins = newProfileCoins;
        for (const Pve::LevelAsset& before : list.levels())
            if (before.level < level.level) coins += before.reward;
        const Gear gear = policy.Bought(Gear::Starting(), coins, 0, level.recommendedScope, 0);
        gear.Grant();
        // After the grant, as the scope is picked from the gear just granted.
        Loadout::Equip(ArsenalKind::Scope, GearPolicy::LevelScope(gear, level.recommendedScope));
    }

    bool PlayLevel(const Pve::LevelAsset& level, LevelAttempt& attempt) {
        AutoplayReport::Row row;
        row.level = level.level;
        row.skill = options_.skill;
        // The run's seed, not those of the attempts: Add compares it to refuse the same runs
        // pooled twice.
        row.seeds = SeedList(options_.seed);
        row.runs = options_.runs;
        for (int run = 1; run <= options_.runs; ++run) {
            // Seeded anew for each attempt, so its draws depend on the seed, level and run alone
            // and not on how many numbers earlier attempts used.
            engine::Random::Seed(AttemptSeed(options_.seed, level.level, run));
            std::string error;
            const auto result = attempt.Play(level, error);
            // No result means the attempt could not be played through, which ends the whole run. A
            // lost level does give a result: it adds no win but still counts among the runs.
            if (!result) {
                errors_ << "sniper: level " << level.level << ", run " << run << ": " << error << '\n';
                return false;
            }
            row.wins += result->won ? 1 : 0;
            row.stars += result->stars;
            row.score += result->score;
            playSeconds_ += result->playSeconds;
        }
        std::string error;
        return report_.Add(row, error);
    }

    const AutoplayOptions& options_;
    std::ostream& output_;
    std::ostream& errors_;
    PlayerModel player_;
    AutoplayReport report_;
    double playSeconds_ = 0;
    double cpuSeconds_ = 0;
};

int PlayCampaign(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    // What stops the autoplay is said on `errors`.
    int result = kDone;
    // Declared outside the block below because its report is needed after the game is gone. The
    // block's end shuts the game down and turns the log's echo back on before the report is
    // written.
    CampaignRun run(options, output, errors);
    {
        AutoplayGame game(options.seed);
        if (!game.Started(errors)) return kCannotStart;
        const Pve::LevelList* list = CampaignLevels(game.world(), errors);
        if (!list) return kCannotStart;
        result = run.Play(*list, game.world());
    }
    // A run cut short writes no report, so a partial measure cannot pass for a full one.
    if (result != kDone) return result;
    std::string error;
    if (!run.report().Write(options.reportPath, error)) {
        errors << "sniper: " << error << '\n';
        return kBadRequest;
    }
    run.PrintPace();
    return kDone;
}

// Reports of one kind, told by the first one's header, merged into one of that kind.
template <class Report>
int MergeReportsOfKind(const AutoplayOptions& options, std::ostream& errors) {
    // Nothing is written until every part has been read and merged, so one bad part leaves no
    // merged report.
    Report merged;
    std::string error;
    for (const std::string& part : options.parts) {
        const auto report = Report::Read(part, error);
        // Merge runs only if the read succeeded, so the error holds the reason of whichever step
        // failed.
        if (!report || !merged.Merge(*report, error)) {
            errors << "sniper: " << error << '\n';
            return kBadRequest;
        }
    }
    if (merged.Write(options.reportPath, error)) return kDone;
    errors << "sniper: " << error << '\n';
    return kBadRequest;
}

int MergeReports(const AutoplayOptions& options, std::ostream& errors) {
    std::string error;
    // There is a first part, since CheckFlagsOfMode refuses a merge without reports.
    const auto lines = CsvCells::ReadLines(options.parts.front(), error);
    if (!lines) {
        errors << "sniper: " << error << '\n';
        return kBadRequest;
    }
    // An empty file has no first line to take; the empty header matches no kind and ends in the
    // message below.
    const std::string header = lines->empty() ? "" : lines->front();
    if (header == AutoplayReport::kHeader) return MergeReportsOfKind<AutoplayReport>(options, errors);
    if (header == DuelReport::kHeader) return MergeReportsOfKind<DuelReport>(options, errors);
    if (header == CareerReport::kHeader) return MergeReportsOfKind<CareerReport>(options, errors);
    errors << "sniper: " << options.parts.front() << ":1: expected the header of a campaign, duel or career report\n";
    return kBadRequest;
}

}  // namespace

int RunAutoplay(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    // Careers leave before the path checks here, so nothing in this function tests their report
    // path.
    if (options.mode == AutoplayOptions::Mode::Career) return CareerAutoplay::Run(options, output, errors);
    if (options.mode == AutoplayOptions::Mode::Duel) {
        // A duel may go without a report, and an empty path must not be tried as a file.
        if (options.reportPath.empty() || CanWrite(options.reportPath)) return PlayDuels(options, output, errors);
        errors << "sniper: cannot write the report " << options.reportPath << '\n';
        return kBadRequest;
    }
    // Campaign and merge both require --report, so the path is set by now. The picture is tried as
    // well, so that hours of play are not lost to a file that cannot be opened.
    if (!CanWrite(options.reportPath) || !CanWrite(AutoplayReport::PicturePath(options.reportPath))) {
        errors << "sniper: cannot write the report " << options.reportPath << " or its picture\n";
        return kBadRequest;
    }
    if (options.mode == AutoplayOptions::Mode::Merge) return MergeReports(options, errors);
    return PlayCampaign(options, output, errors);
}
