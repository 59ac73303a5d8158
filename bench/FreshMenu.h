#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchFile.h"
#include "bench/GameSetup.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/GameStartup.h"

// The game on a fresh profile stored in a bench file of its own, for benchmarks of the menu's
// frames: a world made after the run state is reset, started on the first scene by Start.
class FreshMenu {
public:
    explicit FreshMenu(const std::string& name) : file_(name) {
        SetUpGame();
        engine::Prefs::Use(engine::KeyValueStore::Open(file_.Path()));
        engine::RunState::ResetAll();
        world_ = std::make_unique<engine::World>();
    }
    ~FreshMenu() {
        world_->Shutdown();
        world_.reset();
        engine::Prefs::Close();
    }
    FreshMenu(const FreshMenu&) = delete;
    FreshMenu& operator=(const FreshMenu&) = delete;

    // False, with the benchmark skipped for the reason, when the game cannot start. Started, it
    // runs past the services' start-up (the ads' initialisation and first loads answer within
    // about 2 s), whose one-off answers are no part of a steady frame.
    bool Start(benchmark::State& state) {
        std::string error;
        if (!StartGame(*world_, error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        Frames(kServiceStartUpFrames);
        return true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(1.0f / 60.0f);
    }
    engine::World& world() { return *world_; }

private:
    static constexpr int kServiceStartUpFrames = 3 * 60;

    BenchFile file_;
    std::unique_ptr<engine::World> world_;
};
