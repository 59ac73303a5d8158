/*
 * Steps the world by hand with chosen frame lengths and compares what a showFPS component writes
 * into the Text widget assigned to its field.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/util/showFPS.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"

namespace {

class ShowFPSTest : public GameWorldFixture {
protected:
    uifw::Text& MakeReadOut() {
        engine::GameObject* object = engine::GameObject::Create("FPS");
        auto* text = object->AddComponent<uifw::Text>();
        object->AddComponent<showFPS>()->a = text;
        return *text;
    }
};

TEST_F(ShowFPSTest, ItShowsTheRateOfTheLastFrameInUpToSevenDigits) {
    struct Case {
        float frameSeconds;
        const char* shown;
    };
    // The rate is one over the frame length: 1 / 0.02 is 50, while 1 / 0.0167 does not come out
    // even and is cut to seven digits.
    const Case cases[] = {{0.02f, "50"}, {1.0f / 60, "60"}, {0.0167f, "59.88024"}};
    uifw::Text& text = MakeReadOut();
    world_->Step(0.02f);  // Start
    for (const Case& c : cases) {
        world_->Step(c.frameSeconds);
        EXPECT_EQ(text.text, c.shown) << c.frameSeconds;
    }
}

TEST_F(ShowFPSTest, APausedFrameLeavesTheLastRateOnScreen) {
    uifw::Text& text = MakeReadOut();
    world_->Step(0.02f);
    world_->Step(0.02f);
    // At time scale 0 a frame has no scaled length to divide by, so the 50 must stay.
    engine::Time::SetTimeScale(0);
    world_->Step(0.02f);
    world_->Step(0.02f);
    EXPECT_EQ(text.text, "50");
}

}  // namespace
