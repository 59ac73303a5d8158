#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameWindow.h"
#include "app/render/UiLayout.h"
#include "engine/core/GameObject.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Pixel = PngImage::Pixel;

// The coin's face colour, as the picture generator paints it.
constexpr Pixel kCoinGold{245, 190, 50, 255};

bool Near(Pixel a, Pixel b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40; }

int PixelsLike(const PngImage& image, Pixel colour, engine::Rect rect) {
    int like = 0;
    const int top = image.height() - static_cast<int>(rect.y + rect.height);
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(rect.height), image.height()); ++y)
        for (int x = std::max(static_cast<int>(rect.x), 0); x < std::min(static_cast<int>(rect.x + rect.width), image.width()); ++x)
            like += Near(image.At(x, y), colour);
    return like;
}

// The widget scene over the range, in a window of two shapes.
class WidgetScreenshotTest : public GameWorldFixture {
protected:
    void SetUp() override {
        if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
        Load("Widgets");
    }

    engine::Rect RectOf(const std::string& path, engine::Vector2 screen) {
        world_->screenSize = screen;
        Frames(1);
        for (const UiElement& element : UiLayout::Collect(screen))
            if (element.object->Path() == path) return element.rect;
        ADD_FAILURE() << path << " is not on the screen";
        return {};
    }

    GameWindow window{ContentDirectory()};
};

TEST_F(WidgetScreenshotTest, TheListShowsItsPicturesInsideItsViewportAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {900, 900}}) {
        const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect icon = RectOf("Widgets/Canvas/List/Content/Item 0/Icon", screen);
        const engine::Rect list = RectOf("Widgets/Canvas/List", screen);
        std::string output;
        const auto shot = window.Take({.script = "load Widgets\n", .frames = 10, .width = width, .height = height}, output);
        ASSERT_TRUE(shot) << output;
        EXPECT_GT(PixelsLike(*shot, kCoinGold, icon), static_cast<int>(icon.width * icon.height * 0.3f))
            << "no coin at " << width << "x" << height;
        // Scrolled to its end, the first item has left the viewport and is clipped away.
        const auto scrolled = window.Take({.script = "load Widgets\nset \"Widgets/Canvas/List:ScrollList.position\" 1\n",
                                           .frames = 10, .width = width, .height = height},
                                          output);
        ASSERT_TRUE(scrolled) << output;
        const engine::Rect above{list.x, list.y + list.height, list.width, static_cast<float>(height) - list.y - list.height};
        EXPECT_EQ(PixelsLike(*scrolled, kCoinGold, above), 0) << "the list shows outside its viewport";
    }
}

}  // namespace
