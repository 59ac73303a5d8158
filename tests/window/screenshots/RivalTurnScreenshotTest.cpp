#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "engine/core/Math.h"

namespace {

using Pixel = PngImage::Pixel;

// The duel target's inner rings as RingTarget paints them, and the hole once it has blinked.
constexpr engine::Color kRingTen{1.0f, 0.84f, 0.1f, 1};
constexpr engine::Color kRingEight{0.86f, 0.12f, 0.12f, 1};
constexpr Pixel kHole{255, 255, 255, 255};

// Room 1 entered through the menu's flow with the rival shooting first (seed 6 draws it so): its
// figure is out from the start, the cut to the target comes 5.5 s later and the view goes back
// 5 s after that.
constexpr const char* kRivalsShotOnTarget =
    "frames 2\nkey Escape\nwait 0.5\nseed 6\nset RoomManager.CurrentRoomSetting.id 1\nsend \"Go To PVP\"\nwait 7.5\n";

class RivalTurnScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }
};

TEST_F(RivalTurnScreenshotTest, TheRivalsShotIsShownOnTheTargetCameraWithItsHole) {
    constexpr int kWidth = 1280, kHeight = 720;
    std::string output;
    const auto shot = window.Take(
        {.script = kRivalsShotOnTarget, .onRange = false, .frames = 10, .width = kWidth, .height = kHeight}, output);
    ASSERT_TRUE(shot) << output;
    // The target camera frames 2.6 m of the target: its rings fill the middle of the screen.
    const engine::Rect middle{kWidth * 0.3f, kHeight * 0.2f, kWidth * 0.4f, kHeight * 0.6f};
    EXPECT_GT(PixelsLike(*shot, Opaque(kRingTen), middle), 1500) << output;
    EXPECT_GT(PixelsLike(*shot, Opaque(kRingEight), middle), 3000);
    EXPECT_GT(PixelsLike(*shot, kHole, middle), 30);
}

}  // namespace
