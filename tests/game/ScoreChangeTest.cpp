/*
 * Exercises ScoreChange, which tells its subscribers a score only when it differs from the one
 * before, first alone and then inside ScoreChangeUse, where each change calls a points sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShotRangeFixture.h"
#include "game/audio/AudioManager.h"
#include "game/shooting/ScoreChange.h"
#include "game/shooting/ScoreChangeUse.h"

namespace {

TEST(ScoreChangeTest, OnlyAChangedValueIsToldAndZeroIsNoChangeAtFirst) {
    ScoreChange change;
    std::vector<int> told;
    change.Subscribe([&](int value) { told.push_back(value); });
    // The first 0 equals the starting value, and the second 7 and last 0 repeat the one before,
    // which leaves 7, 3, 0.
    for (const int value : {0, 7, 7, 3, 0, 0}) change.ScoreNum(value);
    EXPECT_EQ(told, (std::vector<int>{7, 3, 0}));
}

TEST(ScoreChangeTest, UnsubscribingTakesOutThatHandlerOnly) {
    ScoreChange change;
    std::vector<std::string> told;
    const int first = change.Subscribe([&](int) { told.push_back("first"); });
    change.Subscribe([&](int) { told.push_back("second"); });
    change.Unsubscribe(first);
    change.ScoreNum(4);
    EXPECT_EQ(told, std::vector<std::string>{"second"});
}

TEST(ScoreChangeTest, AHandlerMayUnsubscribeItselfWhileItIsTold) {
    ScoreChange change;
    int calls = 0;
    int id = 0;
    // The handler captures id by reference because Subscribe returns it only after the lambda is
    // made; by the first ScoreNum it holds the real value.
    id = change.Subscribe([&](int) {
        ++calls;
        change.Unsubscribe(id);
    });
    change.ScoreNum(1);
    change.ScoreNum(2);
    EXPECT_EQ(calls, 1);
}

class ScoreChangeUseTest : public ShotRangeFixture {};

TEST_F(ScoreChangeUseTest, EachChangeCallsThePointsSound) {
    AddSoundPlayer({"7point", "10point"});
    auto* use = engine::GameObject::Create("Score")->AddComponent<ScoreChangeUse>();
    // A frame passes before any score, and the trace is cleared after it, so only sounds called by
    // the three scores count.
    Frames(1);
    traces_.Clear();
    for (const int value : {7, 7, 10}) use->scoreTemp.ScoreNum(value);
    EXPECT_EQ(traces_.Records("sound"), (std::vector<std::string>{"7point", "10point"}));
}

}  // namespace
