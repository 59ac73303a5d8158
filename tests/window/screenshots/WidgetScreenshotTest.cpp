/*
 * Checks that a scrolling list draws its item pictures inside its viewport and nothing of them
 * above it, in a wide window and a square one. For each size the world's layout gives the
 * rectangles first, then the window draws the scene twice, unscrolled and scrolled to the end, and
 * gold pixels are counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UiScreenshotTest.h"
#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"

namespace {


// The widget scene over the range, in a window of two shapes.
class WidgetScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Widgets"); }

};

TEST_F(WidgetScreenshotTest, TheListShowsItsPicturesInsideItsViewportAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {900, 900}}) {
        const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect icon = RectOf("Widgets/Canvas/List/Content/Item 0/Icon", screen);
        const engine::Rect list = RectOf("Widgets/Canvas/List", screen);
        std::string output;
        const auto shot = window.Take({.script = "load Widgets\n", .frames = 10, .width = width, .height = height}, output);
        ASSERT_TRUE(shot) << output;
        // An icon 40 by 40 would need more than 480 gold pixels.
        EXPECT_GT(PixelsLike(*shot, kCoinGold, icon), static_cast<int>(icon.width * icon.height * 0.3f))
            << "no coin at " << width << "x" << height;
        // Scrolled to its end, the first item has left the viewport and is clipped away.
        const auto scrolled = window.Take({.script = "load Widgets\nset \"Widgets/Canvas/List:ScrollList.position\" 1\n",
                                           .frames = 10, .width = width, .height = height},
                                          output);
        ASSERT_TRUE(scrolled) << output;
        // The strip from the list's top edge to the screen's: with the list at y 100 and 400 high
        // on a 720 screen, it starts at 500 and is 220 high.
        const engine::Rect above{list.x, list.y + list.height, list.width, static_cast<float>(height) - list.y - list.height};
        EXPECT_EQ(PixelsLike(*scrolled, kCoinGold, above), 0) << "the list shows outside its viewport";
    }
}

}  // namespace
