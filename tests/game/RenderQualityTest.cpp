#include "game/data/RenderQuality.h"

#include <gtest/gtest.h>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "support/engine/PrefsFileFixture.h"

namespace {

// A profile that can be closed and opened again, as the next run finds it.
using RenderQualityTest = PrefsFileFixture;

TEST_F(RenderQualityTest, AFreshProfileDrawsHighUntilTheFirstFramesChoose) {
    EXPECT_FALSE(RenderQuality::Chosen());
    EXPECT_TRUE(RenderQuality::High());
    EXPECT_FALSE(engine::Prefs::HasKey(RenderQuality::kKey));
}

// A slow start chooses Low, a quick one High, and the choice is kept: a later measure does not
// overturn it, in this run or the next.
TEST_F(RenderQualityTest, TheFirstFramesChooseOnceAndTheChoiceIsKept) {
    struct Case {
        double medianMilliseconds;
        RenderQuality::Level chosen;
    };
    for (const Case c : {Case{RenderQuality::kSlowFrameMilliseconds + 5, RenderQuality::Level::Low}, Case{4, RenderQuality::Level::High}}) {
        engine::Prefs::DeleteKey(RenderQuality::kKey);
        engine::RunState::ResetAll();
        RenderQuality::ChooseFromFrameTime(c.medianMilliseconds);
        EXPECT_EQ(RenderQuality::Current(), c.chosen) << c.medianMilliseconds;
        RenderQuality::ChooseFromFrameTime(c.chosen == RenderQuality::Level::Low ? 1 : 100);
        EXPECT_EQ(RenderQuality::Current(), c.chosen) << "chosen again";
        StartNextRun();
        EXPECT_TRUE(RenderQuality::Chosen());
        EXPECT_EQ(RenderQuality::Current(), c.chosen) << "the next run";
    }
}

TEST_F(RenderQualityTest, ThePlayersChoiceStandsAgainstTheMeasure) {
    RenderQuality::Set(RenderQuality::Level::Low);
    RenderQuality::ChooseFromFrameTime(1);
    EXPECT_EQ(RenderQuality::Current(), RenderQuality::Level::Low);
}

TEST_F(RenderQualityTest, AStoredValueThatIsNoLevelIsNamedAndChosenAgain) {
    engine::Prefs::SetInt(RenderQuality::kKey, 7);
    StartNextRun();
    EXPECT_FALSE(RenderQuality::Chosen());
    EXPECT_TRUE(RenderQuality::High());
    EXPECT_TRUE(traces_.Contains("log", "Settings.Quality"));
    RenderQuality::ChooseFromFrameTime(RenderQuality::kSlowFrameMilliseconds + 1);
    EXPECT_EQ(RenderQuality::Current(), RenderQuality::Level::Low);
}

}  // namespace
