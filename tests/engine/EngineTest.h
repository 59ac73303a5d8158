#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Journal.h"
#include "Probe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/TraceRecorder.h"

namespace enginetest {

// A fresh world per test, stepped at the headless front end's fixed rate, with an empty journal
// and log.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    EngineTest();

    // Runs `frames` frames of `seconds` of real time each.
    void Step(int frames = 1, float seconds = kFrame);
    // An active root object in the active scene with a probe named after it.
    Probe& MakeProbe(std::string name);
    // An object with a probe under `parent`.
    Probe& MakeChildProbe(std::string name, engine::GameObject& parent);

    engine::TraceRecorder traces;  // the test's log lines
    engine::World world;
};

}  // namespace enginetest
