#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameWindow.h"
#include "app/render/UiLayout.h"
#include "engine/core/GameObject.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Pixel = PngImage::Pixel;

// The coin's face colour, as the picture generator paints it, and the menu's backdrop.
constexpr Pixel kCoinGold{245, 190, 50, 255};
constexpr Pixel kBackdrop{28, 33, 41, 255};

bool Near(Pixel a, Pixel b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40; }

int PixelsLike(const PngImage& image, Pixel colour, engine::Rect rect) {
    int like = 0;
    const int top = image.height() - static_cast<int>(rect.y + rect.height);
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(rect.height), image.height()); ++y)
        for (int x = std::max(static_cast<int>(rect.x), 0); x < std::min(static_cast<int>(rect.x + rect.width), image.width()); ++x)
            like += Near(image.At(x, y), colour);
    return like;
}

// The window as a player opens it: the main menu's home page, at two window shapes.
class MenuScreenshotTest : public GameWorldFixture {
protected:
    void SetUp() override {
        if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
        Load("Main Menu");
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

TEST_F(MenuScreenshotTest, TheHomePageShowsTheTopBarAndTheModeCardsAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {900, 900}}) {
        const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect coin = RectOf("Main Menu/Canvas/TopBar/Coin Icon", screen);
        const engine::Rect cards = RectOf("Main Menu/Canvas/Home/Modes", screen);
        std::string output;
        // Escape closes the tutorial that a fresh profile opens first.
        const auto shot = window.Take({.script = "key Escape\nwait 0.5\n", .onRange = false, .frames = 10,
                                       .width = width, .height = height},
                                      output);
        ASSERT_TRUE(shot) << output;
        EXPECT_GT(PixelsLike(*shot, kCoinGold, coin), static_cast<int>(coin.width * coin.height * 0.3f))
            << "no coin in the top bar at " << width << "x" << height;
        // The cards cover much of their list: little of the backdrop shows there.
        EXPECT_LT(PixelsLike(*shot, kBackdrop, cards), static_cast<int>(cards.width * cards.height * 0.8f))
            << "no cards at " << width << "x" << height;
    }
}

}  // namespace
