/*
 * Steps scene loads and unloads frame by frame and checks the text that comes back, which is empty
 * on success and a message otherwise. The fixture writes a project with a single scene, Yard, so
 * loading any other name fails.
 */
#include "engine/core/SceneSteps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "support/engine/ContentFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SceneStepsTest : public testing::Test {
protected:
    SceneStepsTest() {
        engine::Log::SetEchoToStderr(false);
        content.Write("project.json", R"({"tags": [], "layers": []})");
        content.Write("scenes/Yard.json", R"({"objects": [{"name": "Gate"}]})");
    }

    ContentFixture content;
    engine::World world;
};

TEST_F(SceneStepsTest, ALoadIsSteppedUntilItsSceneIsThere) {
    EXPECT_EQ(engine::SceneSteps::Load(world, "Yard", kFrame), "");
    EXPECT_NE(world.FindScene("Yard"), nullptr);
    EXPECT_EQ(engine::SceneSteps::Await(world, *world.UnloadSceneAsync("Yard"), "unload", kFrame), "");
    EXPECT_EQ(world.FindScene("Yard"), nullptr);
}

TEST_F(SceneStepsTest, AFailedLoadSaysWhichSceneAndWhy) {
    const std::string error = engine::SceneSteps::Load(world, "Nowhere", kFrame);
    // rfind from position 0 matches only a prefix, which leaves the reason after the colon open.
    EXPECT_EQ(error.rfind("cannot load scene \"Nowhere\": ", 0), 0u) << error;
}

TEST_F(SceneStepsTest, ALoadThatNeverFinishesGivesUpAfterTheFrameLimit) {
    const auto held = world.LoadSceneAsync("Yard");
    // Holding back activation keeps the load unfinished, so Await has to stop by itself after 600
    // frames, 10 seconds at 1/60 each.
    held->allowSceneActivation = false;
    EXPECT_EQ(engine::SceneSteps::Await(world, *held, "load", kFrame),
              "the load of scene \"Yard\" did not finish in 600 frames");
    EXPECT_EQ(world.FindScene("Yard"), nullptr);
}

}  // namespace
