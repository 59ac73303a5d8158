#include "app/headless/autoplay/DuelAutoplay.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "engine/system/Random.h"
#include "game/data/GameData.h"

namespace {

using namespace AutoplayExit;

struct DuelTally {
    int wins = 0;
    int draws = 0;
    int fails = 0;
    double playerScore = 0;
    double rivalScore = 0;
    double playSeconds = 0;

    void Add(const DuelResult& duel) {
        using Result = Pvp::ModeCtrl::GameResult;
        wins += duel.result == Result::Win ? 1 : 0;
        draws += duel.result == Result::Draw ? 1 : 0;
        fails += duel.result == Result::Fail ? 1 : 0;
        playerScore += duel.playerScore;
        rivalScore += duel.rivalScore;
        playSeconds += duel.playSeconds;
    }
};

std::string DuelRatesLine(const AutoplayOptions& options, const DuelTally& tally) {
    const double runs = options.runs;
    char line[200];
    std::snprintf(line, sizeof line, "%d,%g,%d,%.4f,%.4f,%.4f,%.3f,%.3f", options.room, options.skill, options.runs,
                  tally.wins / runs, tally.draws / runs, tally.fails / runs, tally.playerScore / runs,
                  tally.rivalScore / runs);
    return line;
}

// The player is given the room's fee before each duel, so that a long run never goes broke.
bool GiveDuelFee(DuelAttempt& attempt, int roomId, std::string& error) {
    const auto room = attempt.OpenRoom(roomId, error);
    if (room) GameData::SetCoins(room->startCoins);
    return room.has_value();
}

bool WriteDuelReport(const std::string& path, const std::string& row) {
    std::ofstream file(path, std::ios::trunc);
    file << "room,skill,runs,win_rate,draw_rate,fail_rate,mean_player_score,mean_rival_score\n" << row << '\n';
    return static_cast<bool>(file);
}

}  // namespace

int PlayDuels(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    DuelTally tally;
    double cpuSeconds = 0;
    {
        AutoplayGame game(options.seed);
        if (!game.Started(errors)) return kCannotStart;
        const PlayerModel player(options.skill);
        DuelAttempt attempt(game.world(), player);
        const std::clock_t cpuStart = std::clock();
        for (int run = 1; run <= options.runs; ++run) {
            engine::Random::Seed(AttemptSeed(options.seed, options.room, run));
            std::string error;
            const auto duel = GiveDuelFee(attempt, options.room, error) ? attempt.Play(options.room, error) : std::nullopt;
            if (!duel) {
                errors << "sniper: room " << options.room << ", duel " << run << ": " << error << '\n';
                return kAttemptFailed;
            }
            tally.Add(*duel);
        }
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    }
    const std::string row = DuelRatesLine(options, tally);
    if (!options.reportPath.empty() && !WriteDuelReport(options.reportPath, row)) {
        errors << "sniper: cannot write the report " << options.reportPath << '\n';
        return kBadRequest;
    }
    char rates[160];
    std::snprintf(rates, sizeof rates, "duel: room %d, skill %g, %d duels: win %.1f %%, draw %.1f %%, fail %.1f %%\n",
                  options.room, options.skill, options.runs, 100.0 * tally.wins / options.runs,
                  100.0 * tally.draws / options.runs, 100.0 * tally.fails / options.runs);
    output << rates << PaceLine(tally.playSeconds, cpuSeconds);
    return kDone;
}
