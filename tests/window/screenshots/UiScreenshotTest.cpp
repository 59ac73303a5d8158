/*
 * Finds where the laid-out world puts an element and judges the pixels a screenshot has there.
 * RectOf takes a rectangle from the world's layout; the pixel counters and ShowsPicture then
 * examine that region of an image. Layout y runs up from the bottom of the screen while image rows
 * run down from the top, so each region check flips y. Opaque, Blend and DimmedBy work out colours
 * to look for.
 */
#include "UiScreenshotTest.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "uifw/popups/Popup.h"

namespace {
// Alpha takes no part, and a sum of exactly 40 is not near. {245, 190, 50} against {235, 180, 45}
// differs by 10 + 10 + 5 = 25, so they are.
bool Near(PngImage::Pixel a, PngImage::Pixel b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40;
}
}  // namespace

// GTEST_SKIP returns from this method only: a SetUp with more to do after the call must check
// IsSkipped itself.
void UiScreenshotTest::OpenScene(const std::string& scene) {
    if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
    Load(scene);
}

// The world takes the new size and runs a frame before its layout is read, and it keeps that size
// afterwards. A path that is not found fails the test without stopping it, and the caller goes on
// with a default rectangle.
engine::Rect UiScreenshotTest::RectOf(const std::string& path, engine::Vector2 screen) {
    world_->screenSize = screen;
    Frames(1);
    for (const uifw::UiElement& element : uifw::UiLayout::Collect(screen))
        if (element.kind == uifw::UiElement::Kind::Element && element.object->Path() == path) return element.rect;
    ADD_FAILURE() << path << " is not on the screen";
    return {};
}

int UiScreenshotTest::PixelsLike(const PngImage& image, Pixel colour, engine::Rect rect) {
    int like = 0;
    // A rectangle at y 600, 100 high, on a 720-row image starts at row 720 - 700 = 20 and ends
    // before row 120. The loop bounds cut off what lies outside the image.
    const int top = image.height() - static_cast<int>(rect.y + rect.height);
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(rect.height), image.height()); ++y)
        for (int x = std::max(static_cast<int>(rect.x), 0); x < std::min(static_cast<int>(rect.x + rect.width), image.width()); ++x)
            like += Near(image.At(x, y), colour);
    return like;
}

::testing::AssertionResult UiScreenshotTest::ShowsPicture(const PngImage& image, engine::Rect rect, const std::string& name,
                                                          engine::Color tint) {
    std::string error;
    const std::optional<PngImage> picture = PngImage::Read(ContentDirectory() + "/pictures/" + name + ".png", error);
    if (!picture) return ::testing::AssertionFailure() << "no picture " << name << ": " << error;
    // A grid of samples over the region, each against the picture's pixel at the same place.
    constexpr int kSamples = 16;
    int opaque = 0, opaqueAlike = 0, clear = 0, clearAlike = 0;
    const auto tinted = [tint](Pixel p) {
        const auto channel = [](std::uint8_t value, float by) { return static_cast<std::uint8_t>(value * by + 0.5f); };
        return Pixel{channel(p[0], tint.r), channel(p[1], tint.g), channel(p[2], tint.b), p[3]};
    };
    // The picture's colour at its middle: what a plain square in its place would show.
    const Pixel face = tinted(picture->At(picture->width() / 2, picture->height() / 2));
    for (int row = 0; row < kSamples; ++row)
        for (int column = 0; column < kSamples; ++column) {
            // Samples sit at the middle of their cells, the first at 0.5 / 16. v runs down the
            // picture, hence the 1 - v in the y-up rectangle below.
            const float u = (static_cast<float>(column) + 0.5f) / kSamples, v = (static_cast<float>(row) + 0.5f) / kSamples;
            const Pixel expected = tinted(picture->At(static_cast<int>(u * static_cast<float>(picture->width())),
                                                      static_cast<int>(v * static_cast<float>(picture->height()))));
            const Pixel shown = image.At(static_cast<int>(rect.x + u * rect.width),
                                         image.height() - 1 - static_cast<int>(rect.y + (1 - v) * rect.height));
            // Only samples amid a patch of one colour count: at an edge a pixel's shift decides.
            const int px = static_cast<int>(u * static_cast<float>(picture->width()));
            const int py = static_cast<int>(v * static_cast<float>(picture->height()));
            bool amidPatch = true;
            for (const auto& [dx, dy] : {std::pair{-2, -2}, std::pair{2, -2}, std::pair{-2, 2}, std::pair{2, 2}}) {
                const Pixel around = tinted(picture->At(px + dx, py + dy));
                // Alpha must lie in the same half, but colour is compared only where the sample is
                // mostly opaque, as a clear pixel's own colour does not show.
                amidPatch = amidPatch && around[3] / 128 == expected[3] / 128 && (expected[3] < 128 || Near(around, expected));
            }
            if (!amidPatch) continue;
            if (expected[3] > 250) {
                ++opaque;
                opaqueAlike += Near(shown, expected);
            } else if (expected[3] < 5) {
                ++clear;
                clearAlike += Near(shown, face);
            }
        }
    // Samples with alpha from 5 to 250 were counted in neither group. Of 100 opaque samples at
    // least 80 must match; of 25 clear ones at most 2 may look like the face. A group with no
    // samples passes.
    if (opaqueAlike < opaque * 8 / 10 || clearAlike > clear / 10)
        return ::testing::AssertionFailure() << "the region does not show " << name << ": " << opaqueAlike << " of " << opaque
                                             << " opaque samples alike, " << clearAlike << " of " << clear
                                             << " clear ones in its colour";
    return ::testing::AssertionSuccess();
}

int UiScreenshotTest::ReddishPixels(const PngImage& image, engine::Rect rect) {
    int reddish = 0;
    const int top = image.height() - static_cast<int>(rect.y + rect.height);
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(rect.height), image.height()); ++y)
        for (int x = std::max(static_cast<int>(rect.x), 0); x < std::min(static_cast<int>(rect.x + rect.width), image.width()); ++x) {
            const Pixel p = image.At(x, y);
            // {190, 70, 50} under half-opaque black shows as {95, 35, 25} and still counts, with
            // gaps of 60 and 70.
            reddish += p[0] > p[1] + 40 && p[0] > p[2] + 40;
        }
    return reddish;
}

PngImage::Pixel UiScreenshotTest::Blend(Pixel below, engine::Color over) {
    const auto channel = [&over](std::uint8_t value, float top) {
        // The overlay's channels run from 0 to 1, the pixel's to 255. 200 under white at 0.25
        // gives 150 + 63.75 + 0.5, cut to 214.
        return static_cast<std::uint8_t>(static_cast<float>(value) * (1 - over.a) + top * 255 * over.a + 0.5f);
    };
    return {channel(below[0], over.r), channel(below[1], over.g), channel(below[2], over.b), 255};
}

PngImage::Pixel UiScreenshotTest::DimmedBy(Pixel below, const uifw::Popup& popup) { return Blend(below, popup.dim); }

PngImage::Pixel UiScreenshotTest::Opaque(engine::Color colour) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255 + 0.5f); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}
