#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/system/TraceRecorder.h"
#include "support/TempDir.h"

// A running game for a test: a fresh data folder and store, the shipped content, every game
// type registered and a world to step. The static stores of the game are reset, so tests do
// not leak into each other, and the test's traces are kept in `traces_`.
class GameWorldFixture : public ::testing::Test {
protected:
    GameWorldFixture();
    ~GameWorldFixture() override;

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
