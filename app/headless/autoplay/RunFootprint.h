#pragma once

#include <cstddef>
#include <optional>

namespace engine {
class World;
}

// What a long run holds at one moment: the process's resident memory and the size of every
// store that grows with play, for a reader to see that none keeps growing. The trace sources
// (log, bus, sounds, events) keep nothing themselves; the sink that counts them (LogTally)
// keeps a few lines.
struct RunFootprint {
    std::optional<long> residentKilobytes;  // none where /proc cannot be read
    std::size_t objects = 0;                // live objects of the world, staged ones included
    std::size_t scenes = 0;                 // loaded, the menu's included
    std::size_t routines = 0;               // running timed routines
    std::size_t popups = 0;                 // popup instances under "Main Menu/Popups"
    std::size_t handOvers = 0;              // service notifications waiting for the main thread
    std::size_t historyRows = 0;            // the battle history in memory

    static RunFootprint Take(engine::World& world);
    // The process's resident memory, from /proc/self/statm.
    static std::optional<long> ResidentKilobytes();
};
