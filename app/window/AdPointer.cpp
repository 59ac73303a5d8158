/*
 * Decides whether a press belongs to an ad or to the game, reading the ad screen afresh on each
 * call and remembering only whether the press began on the close button.
 */
#include "app/window/AdPointer.h"

#include <algorithm>

#include "app/render/AdLayout.h"
#include "sdk/ads/AdScreen.h"

using sdk::ads::AdScreen;

bool AdPointer::Press(engine::Vector2 point, engine::Vector2 screen) {
    onClose_ = FullScreenUp() && AdLayout::CloseButton(screen).Contains(point);
    return onClose_ || Hits(point, screen);
}

void AdPointer::Release(engine::Vector2 point, engine::Vector2 screen) {
    // Asked again here, since the ad may have gone between press and release.
    const bool close = onClose_ && FullScreenUp() && AdLayout::CloseButton(screen).Contains(point);
    onClose_ = false;
    if (close) AdScreen::PressClose();
}

bool AdPointer::Hits(engine::Vector2 point, engine::Vector2 screen) {
    if (FullScreenUp()) return true;
    const auto banners = AdScreen::Banners();
    return std::ranges::any_of(banners, [&](const sdk::ads::BannerOnScreen& banner) {
        return AdLayout::Banner(banner, screen).Contains(point);
    });
}

bool AdPointer::FullScreenUp() { return AdScreen::FullScreen().has_value(); }
