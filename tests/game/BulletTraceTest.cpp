/*
 * Runs bullet marks through simulated frames and watches the colour of their sprite from outside.
 * One test builds a mark from the shipped template and turns the colour seen after each frame into
 * a list of red run lengths, so both the number and the length of the blinks are checked. The
 * other gives a bare object the same component and runs it with no sprite to find.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shooting/bullet/BulletTrace.h"
#include "support/game/GameWorldFixture.h"

namespace {

class BulletTraceTest : public GameWorldFixture {
protected:
    engine::GameObject& ShippedMark() {
        std::string error;
        const engine::Template* mark = world_->content().FindTemplate("BulletHole", error);
        if (!mark) throw std::runtime_error(error);
        return *engine::Instantiate(*mark);
    }
    static bool IsRed(engine::Color c) { return c == engine::Color{1, 0, 0, 1}; }
    static bool IsWhite(engine::Color c) { return c == engine::Color{1, 1, 1, 1}; }
};

TEST_F(BulletTraceTest, AMarkBlinksRedAndWhiteThreeTimesAndStaysWhite) {
    engine::GameObject& mark = ShippedMark();
    const engine::SpriteRenderer& sprite = *mark.GetComponentInChildren<engine::SpriteRenderer>();
    // Sample the colour every frame: the blinks are the runs of red.
    std::vector<int> redRuns;
    bool wasRed = false;
    // 180 frames are 3 s. The three expected runs take 54 of them, which leaves 126 white frames
    // in which a fourth blink would show.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Frames(1);
        const bool red = IsRed(sprite.color);
        EXPECT_TRUE(red || IsWhite(sprite.color));
        if (red && !wasRed) redRuns.push_back(0);
        if (red) ++redRuns.back();
        wasRed = red;
    }
    EXPECT_EQ(mark.GetComponent<BulletTrace>()->image.Get(), &sprite);
    EXPECT_EQ(redRuns, (std::vector<int>{18, 18, 18}));  // 0.3 s each at 60 frames a second
    EXPECT_TRUE(IsWhite(sprite.color));
}

TEST_F(BulletTraceTest, AMarkWithoutAPictureHasNothingToBlink) {
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    auto* trace = mark->AddComponent<BulletTrace>();
    Frames(60);
    EXPECT_FALSE(trace->image);
}

}  // namespace
