#pragma once

#include <string>

#include <gtest/gtest.h>

#include "GameWindow.h"
#include "engine/core/Math.h"
#include "support/game/GameWorldFixture.h"

namespace uifw {
class Popup;
}

// Screenshots of the game's screens, checked by regions and colours: a world lays the screen out
// to say where an element is, and the window draws it.
class UiScreenshotTest : public GameWorldFixture {
public:
    using Pixel = PngImage::Pixel;

    // Reading a screenshot
    // How many pixels of the region are near the colour (within 40 in the three channels together).
    static int PixelsLike(const PngImage& image, Pixel colour, engine::Rect rect);
    // A colour the game draws with, as an opaque pixel.
    static Pixel Opaque(engine::Color colour);
    // A pixel as it shows under a colour laid over it at the colour's opacity, and under a
    // popup's dim.
    static Pixel Blend(Pixel below, engine::Color over);
    static Pixel DimmedBy(Pixel below, const uifw::Popup& popup);
    // How many pixels of the region are of a red hue, whatever lies translucent over them.
    static int ReddishPixels(const PngImage& image, engine::Rect rect);
    // Whether the region shows the content picture `name` (content/pictures/NAME.png) drawn
    // over it, tinted by `tint`: where the picture is opaque the screen has its colours, and where
    // it is clear the screen is not the picture's colour, so a square of that colour does not pass.
    static ::testing::AssertionResult ShowsPicture(const PngImage& image, engine::Rect rect, const std::string& name,
                                                   engine::Color tint = {1, 1, 1, 1});

protected:
    static constexpr engine::Vector2 kScreen{1280, 720};
    // The coin's face colour, as the picture generator paints it; the UI's white text; the
    // colour a filled bar's fill is drawn in.
    static constexpr Pixel kCoinGold{245, 190, 50, 255};
    static constexpr Pixel kWhite{255, 255, 255, 255};
    static constexpr Pixel kBarFill{89, 204, 102, 255};
    // A fresh profile's tutorial card is put away first.
    static constexpr const char* kCloseTutorial = "key Escape\nwait 0.5\n";

    // Skips the test where no window can be had, then loads the scene the shots are of.
    void OpenScene(const std::string& scene);
    // Where the layout puts the element at `path` on a screen of that size.
    engine::Rect RectOf(const std::string& path, engine::Vector2 screen);
    GameWindow window{ContentDirectory()};
};
