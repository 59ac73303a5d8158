#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/headless/autoplay/ScratchDataDirectory.h"
#include "engine/core/World.h"

// What every autoplay run shares: the game started on a profile of its own in memory with a
// quiet log, the campaign's levels, a seed per attempt, the exit codes and the line that tells
// the pace.

namespace Pve {
class LevelList;
}

// The exit codes of every autoplay mode, as docs/balance.md's table gives them.
namespace AutoplayExit {
inline constexpr int kDone = 0;
inline constexpr int kAttemptFailed = 1;  // the game did not get through an attempt
inline constexpr int kBadRequest = 2;     // a wrong option, a report that cannot be written or read
inline constexpr int kCannotStart = 3;    // the game, or the campaign's level list
}  // namespace AutoplayExit

// The autoplay's own profile, in memory, fresh for this run of the autoplay; every shared value
// starts as at start-up.
class MemoryProfile {
public:
    MemoryProfile();
    ~MemoryProfile();
    MemoryProfile(const MemoryProfile&) = delete;
    MemoryProfile& operator=(const MemoryProfile&) = delete;
};

// The game's chatter over thousands of attempts would drown what matters; the log file keeps it.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// The game as the autoplay plays it: the shared generator seeded and the main menu started, on
// the two above and a data directory of its own; shut down when it goes.
class AutoplayGame {
public:
    explicit AutoplayGame(std::uint64_t seed);
    ~AutoplayGame();
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    // Whether the game started; when not, says why on `errors`.
    bool Started(std::ostream& errors) const;
    engine::World& world() { return world_; }

private:
    QuietLog quiet_;
    ScratchDataDirectory data_;
    MemoryProfile profile_;
    engine::World world_;
    std::string error_;
    bool started_ = false;
};

// The campaign's level list as the game reads it; none, said on `errors`, when it cannot be read.
const Pve::LevelList* CampaignLevels(engine::World& world, std::ostream& errors);

// The generator's seed for one attempt (a level or a room, and the run): the run's seed, the
// place and the run each mixed in by splitmix64 in turn, so that runs of different seeds, and
// neighbouring attempts, draw unrelated streams.
std::uint64_t AttemptSeed(std::uint64_t seed, int place, int run);

// A report that cannot be written is found out before anything is played, not after.
bool CanWrite(const std::string& path);

// "autoplay: 92486 s of play in 11.76 s of CPU (7867x real time)\n"
std::string PaceLine(double playSeconds, double cpuSeconds);
