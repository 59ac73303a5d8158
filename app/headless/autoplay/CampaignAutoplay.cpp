#include "app/headless/autoplay/CampaignAutoplay.h"

#include <ctime>
#include <string>

#include "app/headless/autoplay/AutoplayReport.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/CareerAutoplay.h"
#include "app/headless/autoplay/DuelAutoplay.h"
#include "app/headless/autoplay/LevelAttempt.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/data/LevelList.h"
#include "game/data/PveRecordManager.h"

namespace {

using namespace AutoplayExit;

class CampaignRun {
public:
    CampaignRun(const AutoplayOptions& options, std::ostream& output, std::ostream& errors)
        : options_(options), output_(output), errors_(errors), player_(options.skill) {}

    int Play(const Pve::LevelList& list, engine::World& world) {
        const int last = options_.lastLevel.value_or(static_cast<int>(list.levels().size()));
        if (last > static_cast<int>(list.levels().size())) {
            errors_ << "sniper: --levels goes to " << last << ", but the campaign has " << list.levels().size()
                    << " levels\n";
            return kBadRequest;
        }
        for (int level = options_.firstLevel; level <= last; ++level)
            if (Pve::PveRecord* record = Pve::PveRecordManager::GetPveRecord(level))
                record->Status = Pve::LevelStatus::Unlocked;
        LevelAttempt attempt(world, player_);
        const std::clock_t cpuStart = std::clock();
        for (int level = options_.firstLevel; level <= last; ++level)
            if (!PlayLevel(*list.Level(level), attempt)) return kAttemptFailed;
        cpuSeconds_ = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        return kDone;
    }

    const AutoplayReport& report() const { return report_; }

    void PrintPace() const { output_ << PaceLine(playSeconds_, cpuSeconds_); }

private:
    bool PlayLevel(const Pve::LevelAsset& level, LevelAttempt& attempt) {
        int wins = 0;
        int stars = 0;
        double score = 0;
        for (int run = 1; run <= options_.runs; ++run) {
            engine::Random::Seed(AttemptSeed(options_.seed, level.level, run));
            std::string error;
            const auto result = attempt.Play(level, error);
            if (!result) {
                errors_ << "sniper: level " << level.level << ", run " << run << ": " << error << '\n';
                return false;
            }
            wins += result->won ? 1 : 0;
            stars += result->stars;
            score += result->score;
            playSeconds_ += result->playSeconds;
        }
        const double runs = options_.runs;
        report_.Add({level.level, options_.skill, options_.runs, wins / runs, stars / runs, score / runs});
        return true;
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
    CampaignRun run(options, output, errors);
    {
        AutoplayGame game(options.seed);
        if (!game.Started(errors)) return kCannotStart;
        const Pve::LevelList* list = CampaignLevels(game.world(), errors);
        if (!list) return kCannotStart;
        result = run.Play(*list, game.world());
    }
    if (result != kDone) return result;
    std::string error;
    if (!run.report().Write(options.reportPath, error)) {
        errors << "sniper: " << error << '\n';
        return kBadRequest;
    }
    run.PrintPace();
    return kDone;
}

int MergeReports(const AutoplayOptions& options, std::ostream& errors) {
    AutoplayReport merged;
    std::string error;
    for (const std::string& part : options.parts) {
        const auto report = AutoplayReport::Read(part, error);
        if (!report || !merged.Merge(*report, error)) {
            errors << "sniper: " << error << '\n';
            return kBadRequest;
        }
    }
    if (merged.Write(options.reportPath, error)) return kDone;
    errors << "sniper: " << error << '\n';
    return kBadRequest;
}

}  // namespace

int RunAutoplay(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    if (options.mode == AutoplayOptions::Mode::Career) return CareerAutoplay::Run(options, output, errors);
    if (options.mode == AutoplayOptions::Mode::Duel) {
        if (options.reportPath.empty() || CanWrite(options.reportPath)) return PlayDuels(options, output, errors);
        errors << "sniper: cannot write the report " << options.reportPath << '\n';
        return kBadRequest;
    }
    if (!CanWrite(options.reportPath) || !CanWrite(AutoplayReport::PicturePath(options.reportPath))) {
        errors << "sniper: cannot write the report " << options.reportPath << " or its picture\n";
        return kBadRequest;
    }
    if (options.mode == AutoplayOptions::Mode::Merge) return MergeReports(options, errors);
    return PlayCampaign(options, output, errors);
}
