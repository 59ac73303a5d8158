/*
 * Runs a batch of duels in one room and sums them into a single report row. The game is started,
 * the room looked up for its fee, distance and wind, and the gear equipped from those before the
 * first duel. Each duel is then seeded, funded and played through one DuelAttempt, and its result
 * tallied. Only when every duel has finished is the report written and the summary printed; a
 * failure on the way returns its exit code with neither.
 */
#include "app/headless/autoplay/DuelAutoplay.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/DuelReport.h"
#include "app/headless/autoplay/GearPolicy.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "engine/system/Random.h"
#include "game/data/GameData.h"

namespace {

using namespace AutoplayExit;

// The rifle given and the scopes up to the one given, each bought in the arsenal's order;
// the scope for the room picked as the policy picks it.
void EquipForDuels(const AutoplayOptions& options, const GearPolicy& policy, const Pvp::RoomSetting& room,
                   engine::Vector2 screenSize) {
    Gear gear = Gear::Starting();
    gear.rifles[static_cast<std::size_t>(options.rifle)] = true;
    gear.rifle = options.rifle;
    for (int scope = 0; scope <= options.scope; ++scope) gear.scopes[static_cast<std::size_t>(scope)] = true;
    gear.Grant();
    // The policy may pick a lesser scope than options.scope, yet the report row records
    // options.scope, the best one owned.
    Loadout::Equip(ArsenalKind::Scope, policy.DuelScope(gear, static_cast<float>(room.distance), room.windMax, screenSize));
}

void TallyDuel(DuelReport::Row& row, const DuelResult& duel) {
    using Result = Pvp::ModeCtrl::GameResult;
    // One counter rises for a win, draw or fail, which keeps wins + draws + fails equal to runs;
    // DuelReport refuses to read back a row where they differ.
    row.wins += duel.result == Result::Win ? 1 : 0;
    row.draws += duel.result == Result::Draw ? 1 : 0;
    row.fails += duel.result == Result::Fail ? 1 : 0;
    row.playerScore += duel.playerScore;
    row.rivalScore += duel.rivalScore;
}

}  // namespace

int PlayDuels(const AutoplayOptions& options, std::ostream& output, std::ostream& errors) {
    DuelReport::Row row;
    row.room = options.room;
    row.skill = options.skill;
    row.rifle = options.rifle;
    row.scope = options.scope;
    row.seeds = SeedList(options.seed);
    row.runs = options.runs;
    double cpuSeconds = 0;
    double playSeconds = 0;
    {
        // The game lives only inside this block and is gone before the report is written. The
        // attempt keeps a reference to the player and works on the game's world, so both are
        // declared before it and outlive it.
        AutoplayGame game(options.seed);
        if (!game.Started(errors)) return kCannotStart;
        std::string error;
        const auto policy = GearPolicy::OfGame(game.world(), error);
        if (!policy) {
            errors << "sniper: the arsenal cannot be read: " << error << '\n';
            return kCannotStart;
        }
        const PlayerModel player(options.skill);
        DuelAttempt attempt(game.world(), player);
        // This leaves the room selection open, and Play finds it so. The copied record supplies
        // the fee for the row and for each duel's purse.
        const auto room = attempt.OpenRoom(options.room, error);
        if (!room) {
            errors << "sniper: room " << options.room << ": " << error << '\n';
            return kAttemptFailed;
        }
        row.fee = room->startCoins;
        EquipForDuels(options, *policy, *room, game.world().screenSize);
        const std::clock_t cpuStart = std::clock();
        for (int run = 1; run <= options.runs; ++run) {
            // Reseeding for each run makes a duel's random draws independent of how many numbers
            // the earlier duels used up.
            engine::Random::Seed(AttemptSeed(options.seed, options.room, run));
            // The player is given the room's fee before each duel, so that a long run never goes broke.
            GameData::SetCoins(room->startCoins);
            const auto duel = attempt.Play(options.room, error);
            if (!duel) {
                errors << "sniper: room " << options.room << ", duel " << run << ": " << error << '\n';
                return kAttemptFailed;
            }
            TallyDuel(row, *duel);
            playSeconds += duel->playSeconds;
        }
        // The clock was started after the setup, so the pace covers the duels alone.
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    }
    DuelReport report;
    std::string error;
    // Adding to an empty report meets no other row to conflict with. An empty reportPath skips the
    // writing, and the rates are still printed.
    if (!report.Add(row, error) || (!options.reportPath.empty() && !report.Write(options.reportPath, error))) {
        errors << "sniper: " << error << '\n';
        return kBadRequest;
    }
    const double runs = options.runs;
    char rates[200];
    std::snprintf(rates, sizeof rates, "duel: room %d, skill %g, %d duels: win %.1f %%, draw %.1f %%, fail %.1f %%; %+.1f coins a duel\n",
                  options.room, options.skill, options.runs, 100.0 * row.wins / runs, 100.0 * row.draws / runs,
                  100.0 * row.fails / runs, row.CoinsPerDuel());
    output << rates << PaceLine(playSeconds, cpuSeconds);
    return kDone;
}
