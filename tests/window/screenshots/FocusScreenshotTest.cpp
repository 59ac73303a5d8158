#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"

namespace {

// The keyboard focus's outline, as the window draws it around the focused control.
constexpr UiScreenshotTest::Pixel kFocusOutlinePixel{64, 230, 255, 255};
constexpr float kFocusOutlineWidth = 4;  // at 1280x720, the reference size

constexpr const char* kFocusedGear = "Main Menu/Canvas/TopBar/Settings Button";
constexpr const char* kFocusedHomeTab = "Main Menu/Canvas/TabBar/Home Tab";

// The four strips just outside a control, where its outline lies.
int FocusOutlinePixels(const PngImage& shot, engine::Rect r) {
    const float w = kFocusOutlineWidth - 1;  // clear of the strips' anti-aliased edges
    const engine::Rect strips[] = {
        {r.x, r.y + r.height + 0.5f, r.width, w},
        {r.x, r.y - w - 0.5f, r.width, w},
        {r.x - w - 0.5f, r.y, w, r.height},
        {r.x + r.width + 0.5f, r.y, w, r.height},
    };
    int count = 0;
    for (const engine::Rect& strip : strips) count += UiScreenshotTest::PixelsLike(shot, kFocusOutlinePixel, strip);
    return count;
}

// The menu's home page driven by the keyboard alone: no outline until a focus key is pressed,
// then one round the focused control, which moves with it.
class FocusScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }

    std::optional<PngImage> ShotAfter(const std::string& keys) {
        std::string output;
        auto shot = window.Take({.script = std::string(kCloseTutorial) + keys, .onRange = false, .frames = 10}, output);
        EXPECT_TRUE(shot) << output;
        return shot;
    }
};

TEST_F(FocusScreenshotTest, TheFocusedControlIsOutlinedAndTheOutlineMovesWithTab) {
    const engine::Rect gear = RectOf(kFocusedGear, kScreen);
    const engine::Rect homeTab = RectOf(kFocusedHomeTab, kScreen);
    // All four sides of the gear, less the strips' corners.
    const int gearRing = static_cast<int>(2 * (gear.width + gear.height) * (kFocusOutlineWidth - 1) * 0.8f);

    const auto untouched = ShotAfter("");
    ASSERT_TRUE(untouched);
    EXPECT_EQ(FocusOutlinePixels(*untouched, gear), 0) << "an outline before any focus key";
    EXPECT_EQ(FocusOutlinePixels(*untouched, homeTab), 0) << "an outline before any focus key";

    // The first Tab shows the focus on the first control in reading order: the top bar's gear.
    const auto first = ShotAfter("key Tab\n");
    ASSERT_TRUE(first);
    EXPECT_GE(FocusOutlinePixels(*first, gear), gearRing) << "no outline round the focused gear";
    EXPECT_EQ(FocusOutlinePixels(*first, homeTab), 0) << "an outline round a control without the focus";

    // Past the five mode cards, the tab bar's first tab.
    const auto moved = ShotAfter("key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n");
    ASSERT_TRUE(moved);
    EXPECT_EQ(FocusOutlinePixels(*moved, gear), 0) << "the outline stayed on the gear";
    EXPECT_GE(FocusOutlinePixels(*moved, homeTab), static_cast<int>(homeTab.width * (kFocusOutlineWidth - 1)))
        << "no outline round the Home tab";
}

}  // namespace
