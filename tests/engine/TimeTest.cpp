/*
 * Checks how the world turns frame times into game time and fixed steps. A frame's real time is
 * multiplied by the time scale, capped, and added to what is left from earlier frames, and a
 * FixedUpdate runs for each full fixed step in that sum. Probes named "Clock" write their calls to
 * the shared Journal or run callbacks that sample Time during a frame. Settings that make no sense
 * are refused with a warning and leave the old value in place.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace enginetest {
namespace {

using engine::Time;

// Fixed steps per frame of the probe named "Clock" over `frames` frames of `seconds` each.
std::vector<int> FixedStepsPerFrame(engine::World& world, int frames, float seconds) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
        world.Step(seconds);
        int count = 0;
        // Taking the entries also empties the journal, so a count covers one frame and not the
        // frames before it.
        for (const std::string& entry : Journal::Take()) count += entry == "Clock.FixedUpdate";
        steps.push_back(count);
    }
    return steps;
}

class TimeTest : public EngineTest {
protected:
    std::vector<int> FixedStepsPerFrame(int frames, float seconds) {
        // The member hides the free function of the same name, so the call has to be qualified.
        return enginetest::FixedStepsPerFrame(world, frames, seconds);
    }
};

// Each case in a world of its own, so every one starts with nothing accumulated.
TEST(FixedStepTest, FixedStepsFollowTheScaledTimeThatHasAccumulated) {
    struct Case {
        float timeScale;
        float frame;
        std::vector<int> steps;
    };
    // With a fixed step of 0.02, a frame of 0.05 runs 2 steps and leaves 0.01, and the next has
    // 0.06 to spend and runs 3. A capped frame of 1/3 second runs 16 steps, and the remainder
    // brings the next two to 17, which makes 50 steps in one second.
    const Case cases[] = {
        {1, 0.02f, {1, 1, 1, 1}},    {0.5f, 0.02f, {0, 1, 0, 1}}, {0, 0.02f, {0, 0, 0, 0}},
        {2, 0.02f, {2, 2, 2, 2}},    {1, 0.05f, {2, 3, 2, 3}},    {1, 0.01f, {0, 1, 0, 1}},
        {0.25f, 0.02f, {0, 0, 0, 1}}, {0.5f, 0.05f, {1, 1, 1, 2}},
        // A frame advances a third of a second of game time at most: a long stall, a huge scale.
        {1, 5, {16, 17, 17}}, {1e9f, 0.02f, {16, 17, 17}}, {1e30f, 0.02f, {16, 17, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + ", frames of " + std::to_string(c.frame));
        engine::World world;
        engine::GameObject::Create("Clock")->AddComponent<Probe>();
        Time::SetTimeScale(c.timeScale);
        Journal::Clear();
        EXPECT_EQ(FixedStepsPerFrame(world, static_cast<int>(c.steps.size()), c.frame), c.steps);
    }
}

TEST_F(TimeTest, ATimeScaleSetDuringAFrameTakesEffectFromTheNextFrame) {
    Probe& probe = MakeProbe("Clock");
    std::vector<float> lateDeltas;
    probe.on["LateUpdate"] = [&](Probe&) { lateDeltas.push_back(Time::deltaTime()); };
    probe.on["Update"] = [](Probe&) {
        // LateUpdate of this same frame must still see the old delta, so a frame has one delta
        // from start to end.
        if (Time::frameCount() == 2) Time::SetTimeScale(0.5f);
    };
    Journal::Take();
    // From the third frame on, half a step is added per frame, so a fixed step runs in the fourth
    // and not in the third or fifth.
    EXPECT_EQ(FixedStepsPerFrame(5, kFrame), (std::vector<int>{1, 1, 0, 1, 0}));
    EXPECT_EQ(lateDeltas, (std::vector<float>{kFrame, kFrame, kFrame / 2, kFrame / 2, kFrame / 2}));
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeTest, ClocksAdvanceByScaledAndRealFrameTimes) {
    Time::SetTimeScale(0.5f);
    // Three frames of 0.04 make 0.12 of real time and, at half scale, 0.06 of game time. The fixed
    // step itself is not scaled.
    Step(3, 0.04f);
    EXPECT_EQ(Time::frameCount(), 3u);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(Time::time(), 0.06f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.12f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeTest, AFrameAdvancesGameTimeByAThirdOfASecondAtMost) {
    struct Case {
        float timeScale;
        float frame;
    };
    for (const Case c : {Case{1e30f, kFrame}, Case{std::numeric_limits<float>::max(), kFrame}, Case{1, 5}}) {
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + ", a frame of " + std::to_string(c.frame));
        // The clock runs on from case to case, so the advance is measured as a difference.
        const double before = Time::timeAsDouble();
        Time::SetTimeScale(c.timeScale);
        Step(1, c.frame);
        EXPECT_EQ(Time::deltaTime(), engine::kMaxFrameGameTime);
        // The cap applies to game time alone; the unscaled delta still reports the full 5 seconds
        // of a stall.
        EXPECT_EQ(Time::unscaledDeltaTime(), c.frame);
        EXPECT_NEAR(Time::timeAsDouble() - before, engine::kMaxFrameGameTime, 1e-6);
    }
}

TEST_F(TimeTest, AFixedStepSeesTheFixedClock) {
    Probe& probe = MakeProbe("Clock");
    std::vector<float> fixedTimes, fixedDeltas, updateTimes;
    // Inside FixedUpdate, time and deltaTime give the fixed clock. Three frames of 0.03 add up to
    // 0.09, enough for four steps ending at 0.08, while Update sees the frame clock at 0.09.
    probe.on["FixedUpdate"] = [&](Probe&) {
        fixedTimes.push_back(Time::time());
        fixedDeltas.push_back(Time::deltaTime());
    };
    probe.on["Update"] = [&](Probe&) { updateTimes.push_back(Time::time()); };
    Step(3, 0.03f);

    const std::vector<float> expectedFixed = {0.02f, 0.04f, 0.06f, 0.08f};
    const std::vector<float> expectedUpdate = {0.03f, 0.06f, 0.09f};
    ASSERT_EQ(fixedTimes.size(), expectedFixed.size());
    for (std::size_t i = 0; i < expectedFixed.size(); ++i) {
        EXPECT_FLOAT_EQ(fixedTimes[i], expectedFixed[i]);
        EXPECT_FLOAT_EQ(fixedDeltas[i], 0.02f);
    }
    ASSERT_EQ(updateTimes.size(), expectedUpdate.size());
    for (std::size_t i = 0; i < expectedUpdate.size(); ++i) EXPECT_FLOAT_EQ(updateTimes[i], expectedUpdate[i]);
}

TEST_F(TimeTest, ImpossibleTimeSettingsAreRefusedWithAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float scale : {-1.0f, nan, infinity}) {
        // Cleared per value, so that a warning left by an earlier one cannot satisfy the check.
        traces.Clear();
        Time::SetTimeScale(scale);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(traces.Contains("log", "the time scale cannot be negative, infinite or not a number"));
    }
    // The last two are positive but still refused: with a step that small, one frame would have to
    // run an enormous number of fixed steps.
    for (const float step : {0.0f, -0.02f, nan, infinity, 1e-30f, 0.99e-4f}) {
        traces.Clear();
        Time::SetFixedDeltaTime(step);
        EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
        EXPECT_TRUE(traces.Contains("log", "fixed step must be positive"));
    }
    // A valid step is taken over after all the refusals, and a frame then holds two of them.
    Time::SetFixedDeltaTime(0.01f);
    MakeProbe("Clock");
    Journal::Take();
    EXPECT_EQ(FixedStepsPerFrame(2, kFrame), (std::vector<int>{2, 2}));
}

}  // namespace
}  // namespace enginetest
