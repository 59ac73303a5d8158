#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/TempDir.h"

// A world for a test to step: a fresh data folder, the shipped content, a quiet log, the run
// state reset and the test's traces kept in `traces_`. The layers above add their own types and
// state (the game's fixture registers the whole game).
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Steps `count` frames of 1/60 s.
    void Frames(int count);
    // Loads a scene additively and steps until it is active; fails the test when it cannot.
    engine::Scene& Load(const std::string& scene);
    // The object at "Scene/a/b"; fails the test when there is none.
    engine::GameObject& At(const std::string& path);

    static std::string ContentDirectory();

    engine::TraceRecorder traces_;
    TempDir data_;
    std::unique_ptr<engine::World> world_;
};
