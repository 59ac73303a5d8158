#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/headless/ScenarioRunner.h"
#include "engine/core/World.h"

// The game started headless as a scenario run starts it: a profile of its own read afresh from
// the data directory's store (so a run never sees what an earlier run in the same process left
// in memory), the runner's own names, a simulated buyer at the store, the seed, and the world
// on the main menu with a scenario runner on it. Shut down as on quit when it goes, so what is
// saved on destruction is written.
class HeadlessGame {
public:
    HeadlessGame(std::optional<std::uint64_t> seed, std::ostream& output);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Whether the game started, and why not when it did not.
    bool started() const { return started_; }
    const std::string& startError() const { return startError_; }
    engine::World& world() { return world_; }
    ScenarioRunner& runner() { return runner_; }

private:
    // What the run stands on, set up before its world.
    class RunGround {
    public:
        explicit RunGround(std::optional<std::uint64_t> seed);
        ~RunGround();
        RunGround(const RunGround&) = delete;
        RunGround& operator=(const RunGround&) = delete;
    };

    RunGround ground_;
    engine::World world_;
    ScenarioRunner runner_;
    std::string startError_;
    bool started_ = false;
};
