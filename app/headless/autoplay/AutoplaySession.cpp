/*
 * Brings the game up for an autoplay run and takes it down again, and gives each attempt its own
 * seed. AutoplayGame's constructor cannot return a failure, so it stores the reason, and a caller
 * asks Started before using the world.
 */
#include "app/headless/autoplay/AutoplaySession.h"

#include <cstdio>
#include <fstream>
#include <ostream>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/GameStartup.h"
#include "game/data/LevelList.h"

MemoryProfile::MemoryProfile() {
    engine::Prefs::Use(engine::KeyValueStore::Open(":memory:"));
    engine::RunState::ResetAll();
}

MemoryProfile::~MemoryProfile() { engine::Prefs::Close(); }

QuietLog::QuietLog() { engine::Log::SetEchoToStderr(false); }

QuietLog::~QuietLog() { engine::Log::SetEchoToStderr(true); }

AutoplayGame::AutoplayGame(std::uint64_t seed) {
    if (!data_.made()) {
        error_ = data_.error();
        return;
    }
    // Seeded ahead of StartGame, so that whatever the start draws is the same for the same seed.
    engine::Random::Seed(seed);
    started_ = StartGame(world_, error_);
}

// This body runs before the members are destroyed, so the world shuts down while its profile and
// data directory still exist.
AutoplayGame::~AutoplayGame() { world_.Shutdown(); }

bool AutoplayGame::Started(std::ostream& errors) const {
    if (!started_) errors << "the game cannot start: " << error_ << '\n';
    return started_;
}

const Pve::LevelList* CampaignLevels(engine::World& world, std::ostream& errors) {
    std::string error;
    const Pve::LevelList* list = Pve::LevelList::Find("Campaign", world.content(), error);
    if (!list) errors << "sniper: the campaign's level list cannot be read: " << error << '\n';
    return list;
}

namespace {

// splitmix64's finaliser: every bit of the input moves about half the bits of the output.
std::uint64_t SplitMix64(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t AttemptSeed(std::uint64_t seed, int place, int run) {
    // Each part is mixed in by itself, so that no two (seed, place, run) share a stream for
    // being equal under some combination of their bits.
    std::uint64_t z = SplitMix64(seed);
    // The cast keeps a negative number from spreading its sign over the upper 32 bits. With a
    // round for each part, place 1 with run 2 and place 2 with run 1 end in different seeds.
    z = SplitMix64(z ^ static_cast<std::uint32_t>(place));
    return SplitMix64(z ^ static_cast<std::uint32_t>(run));
}

bool CanWrite(const std::string& path) {
    // Appending leaves an existing report's contents alone, where a plain open would empty it; a
    // missing file is created.
    std::ofstream file(path, std::ios::app);
    return static_cast<bool>(file);
}

std::string PaceLine(double playSeconds, double cpuSeconds) {
    char line[160];
    std::snprintf(line, sizeof line, "autoplay: %.0f s of play in %.2f s of CPU (%.0fx real time)\n", playSeconds,
                  cpuSeconds, cpuSeconds > 0 ? playSeconds / cpuSeconds : 0.0);
    return line;
}
