#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "engine/core/GameObject.h"
#include "game/data/PlayerSettings.h"

namespace {

using Pixel = PngImage::Pixel;

// The slider's handle and the range's buttons' faces, as the window draws them.
constexpr Pixel kSliderHandle{247, 247, 247, 255};

// The training range in the window, entered from the menu's card.
class RangeScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Range"); }

    std::optional<PngImage> Take(const std::string& script, int frames, std::string& output) {
        return window.Take({.script = script, .onRange = true, .frames = frames}, output);
    }
};

// A player's range: no frame counter and no sliders (the developer tools are off), a Leave
// button, and an answer to "Where?" in the hint.
TEST_F(RangeScreenshotTest, APlayersRangeHasNoDeveloperToolsALeaveButtonAndAnAnswerToWhere) {
    // To say where each tool would be, the fixture's range has them on.
    PlayerSettings::SetDeveloperTools(true);
    Frames(1);
    At("Range/Canvas/Hint").GetComponent<uifw::Text>()->text = "On target";
    const engine::Rect fps = RectOf("Range/Canvas/FPS", kScreen);
    const engine::Rect sensitivity = RectOf("Range/Canvas/Sensitivity", kScreen);
    const engine::Rect hint = RectOf("Range/Canvas/Hint", kScreen);
    const engine::Rect leave = RectOf("Range/Canvas/Leave", kScreen);
    std::string output;
    const auto shot = Take("press \"Range/Canvas/Hint Button\"\n", 10, output);
    ASSERT_TRUE(shot) << output;
    EXPECT_EQ(PixelsLike(*shot, kWhite, fps), 0) << "a frame counter";
    EXPECT_EQ(PixelsLike(*shot, kSliderHandle, sensitivity), 0) << "an aim slider";
    EXPECT_GT(PixelsLike(*shot, kWhite, leave), 100) << "no Leave button";
    EXPECT_GT(PixelsLike(*shot, kWhite, hint), 100) << "Where? says nothing";
}

// Halfway through the raise, before the scope opens, the middle of the screen is the scope's
// dark eyepiece coming up, not a flat light disc.
TEST_F(RangeScreenshotTest, RaisingTheRifleShowsNoFlatLightDiscBeforeTheScope) {
    std::string output;
    const auto shot = Take("wait 1.2\npointer down 640 300\nframes 1\n", 17, output);
    ASSERT_TRUE(shot) << output;
    const engine::Rect middle{kScreen.x / 2 - 120, kScreen.y / 2 - 120, 240, 240};
    const Pixel lensGrey{198, 200, 208, 255};  // the lit scope tube the raise used to show
    int light = 0;
    for (const Pixel near : {lensGrey, Pixel{255, 255, 255, 255}, Pixel{170, 172, 178, 255}})
        light += PixelsLike(*shot, near, middle);
    EXPECT_LT(light, static_cast<int>(middle.width * middle.height * 0.1f));
}

}  // namespace
