#include "UiScreenshotTest.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "uifw/popups/Popup.h"

namespace {
bool Near(PngImage::Pixel a, PngImage::Pixel b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40;
}
}  // namespace

void UiScreenshotTest::OpenScene(const std::string& scene) {
    if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
    Load(scene);
}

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
    const int top = image.height() - static_cast<int>(rect.y + rect.height);
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(rect.height), image.height()); ++y)
        for (int x = std::max(static_cast<int>(rect.x), 0); x < std::min(static_cast<int>(rect.x + rect.width), image.width()); ++x)
            like += Near(image.At(x, y), colour);
    return like;
}

PngImage::Pixel UiScreenshotTest::Blend(Pixel below, engine::Color over) {
    const auto channel = [&over](std::uint8_t value, float top) {
        return static_cast<std::uint8_t>(static_cast<float>(value) * (1 - over.a) + top * 255 * over.a + 0.5f);
    };
    return {channel(below[0], over.r), channel(below[1], over.g), channel(below[2], over.b), 255};
}

PngImage::Pixel UiScreenshotTest::DimmedBy(Pixel below, const uifw::Popup& popup) { return Blend(below, popup.dim); }

PngImage::Pixel UiScreenshotTest::Opaque(engine::Color colour) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255 + 0.5f); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}
