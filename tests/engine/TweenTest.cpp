/*
 * Checks that a tween passes eased values to a callback once a frame in scaled game time, then
 * calls its completion callback. The first value is delivered inside the call that starts the
 * tween. The owner's object has to stay active: once it is deactivated, both callbacks stop for
 * good.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace enginetest {
namespace {

class TweenTest : public EngineTest {
protected:
    Probe& MakeOwner() {
        Probe& owner = MakeProbe("Owner");
        owner.quiet = true;
        Step();
        Journal::Take();
        return owner;
    }
};

TEST(EaseTest, TheDefaultEasingStartsFastAndSettles) {
    // These follow 1 - (1 - t) squared: for 0.25 that is 1 - 0.5625 = 0.4375.
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 0.4375f}, {0.5f, 0.75f}, {0.8f, 0.96f}, {1, 1}};
    for (const auto& [t, eased] : cases) EXPECT_FLOAT_EQ(engine::EaseOutQuad(t), eased) << t;
}

TEST_F(TweenTest, AValueIsAnimatedFrameByFrameThenCompleted) {
    struct Case {
        float from, to, duration, timeScale;
        std::vector<float> values;  // the first one is set when the tween starts, then one a frame
        int completedAfterFrames;
    };
    // At half scale a frame adds 0.01 of 0.04, so the first step is eased to 0.4375 and the value
    // is 10 - 4.375 = 5.625. A zero or negative duration delivers just the end value and completes
    // before any frame.
    const Case cases[] = {
        {0, 10, 0.1f, 1, {0, 3.6f, 6.4f, 8.4f, 9.6f, 10}, 5},
        {10, 0, 0.04f, 0.5f, {10, 5.625f, 2.5f, 0.625f, 0}, 4},
        {2, 4, 0, 1, {4}, 0},
        {2, 4, -1, 1, {4}, 0},
    };
    Probe& owner = MakeOwner();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " over " + std::to_string(c.duration));
        engine::Time::SetTimeScale(c.timeScale);
        // A new time scale applies from the next frame, so one frame has to pass before the tween
        // starts.
        Step();
        std::vector<float> values;
        int frames = 0;
        int completedAfter = -1;
        engine::Tween(owner, c.from, c.to, c.duration, [&](float v) { values.push_back(v); },
                      [&] { completedAfter = frames; });
        // The limit makes a tween that never completes fail the check below instead of hanging the
        // test.
        while (completedAfter < 0 && frames < 100) {
            ++frames;
            Step();
        }
        EXPECT_EQ(completedAfter, c.completedAfterFrames);
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-4f) << "value " << i;
    }
}

TEST_F(TweenTest, ATweenEndsWithItsOwnersObject) {
    Probe& owner = MakeOwner();
    int calls = 0;
    bool completed = false;
    engine::Tween(owner, 0, 1, 0.2f, [&](float) { ++calls; }, [&] { completed = true; });
    Step(2);
    // One call at the start and one for each of the two frames.
    EXPECT_EQ(calls, 3);
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    // Twice the frames the whole tween needs, so one that resumed on reactivation would be
    // noticed.
    Step(20);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace enginetest
