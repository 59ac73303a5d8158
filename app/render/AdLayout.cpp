/*
 * Turns the ad network's sizes and positions into pixel rectangles. Sizes in points are multiplied
 * by ScaleFor and rounded; a position is split into a horizontal and a vertical side, which Place
 * turns into offsets. No state is kept, so after a resize the caller just asks again with the new
 * screen size.
 */
#include "app/render/AdLayout.h"

#include <algorithm>
#include <cmath>

#include "uifw/RectTransform.h"

using sdk::ads::AdPosition;
using sdk::ads::AdSize;

namespace {

enum class Side { Low, Middle, High };

// Top, Bottom and Center name neither left nor right and fall to Middle.
Side Horizontal(AdPosition position) {
    switch (position) {
    case AdPosition::TopLeft:
    case AdPosition::BottomLeft: return Side::Low;
    case AdPosition::TopRight:
    case AdPosition::BottomRight: return Side::High;
    default: return Side::Middle;
    }
}

// Screen y grows upward, so the top is the high side.
Side Vertical(AdPosition position) {
    switch (position) {
    case AdPosition::Top:
    case AdPosition::TopLeft:
    case AdPosition::TopRight: return Side::High;
    case AdPosition::Bottom:
    case AdPosition::BottomLeft:
    case AdPosition::BottomRight: return Side::Low;
    case AdPosition::Center: return Side::Middle;
    }
    return Side::Middle;
}

float Place(Side side, float length, float room) {
    switch (side) {
    case Side::Low: return 0;
    case Side::High: return room - length;
    // Rounded because half of an odd remainder falls between pixels: a room of 101 and a length of
    // 50 give 25.5, placed at 26.
    case Side::Middle: return std::round((room - length) * 0.5f);
    }
    return 0;
}

}  // namespace

engine::Rect AdLayout::Banner(const sdk::ads::BannerOnScreen& banner, engine::Vector2 screen) {
    const float scale = uifw::RectTransform::ScaleFor(screen);
    const bool smart = banner.size == AdSize::SmartBanner;
    // Never wider or taller than the screen, however small the window is.
    const float width = smart ? screen.x : std::min(screen.x, std::round(kMediumRectangle.x * scale));
    // At scale 2 a medium rectangle wants 600 by 500 pixels; on a screen 480 wide its width is cut
    // to 480.
    const float height =
        std::min(screen.y, std::round((smart ? kSmartBannerHeight : kMediumRectangle.y) * scale));
    const float x = smart ? 0 : Place(Horizontal(banner.position), width, screen.x);
    return {x, Place(Vertical(banner.position), height, screen.y), width, height};
}

engine::Rect AdLayout::CloseButton(engine::Vector2 screen) {
    const float scale = uifw::RectTransform::ScaleFor(screen);
    const float side = std::round(kCloseButton * scale), margin = std::round(kCloseMargin * scale);
    return {screen.x - margin - side, screen.y - margin - side, side, side};
}

engine::Rect AdLayout::Picture(engine::Vector2 screen) {
    // Clear of the close button's row above and of a row of the same height below.
    const float scale = uifw::RectTransform::ScaleFor(screen);
    // At scale 1 a band is 56 + 2 * 20 = 96 pixels, so a screen 600 high leaves 408 for the
    // picture. On a screen lower than two bands the max gives 0 instead of a negative height.
    const float band = std::round((kCloseButton + 2 * kCloseMargin) * scale);
    const float width = std::round(screen.x * 0.8f), height = std::max(0.0f, screen.y - 2 * band);
    return {std::round((screen.x - width) * 0.5f), band, width, height};
}
