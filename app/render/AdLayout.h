#pragma once

#include "engine/core/Math.h"
#include "sdk/ads/AdScreen.h"

// Where the ad network's views land on a screen of `screen` pixels, origin bottom left. Sizes
// are the network's points, which are the UI's: a point is RectTransform::ScaleFor pixels.
class AdLayout {
public:
    // Banners: the smart banner spans the width at the top, the bottom or across the middle;
    // the medium rectangle sits at its corner, edge or the middle.
    static engine::Rect Banner(const sdk::ads::BannerOnScreen& banner, engine::Vector2 screen);

    // The full-screen ad: its close button at the top right, and the picture in the middle.
    static engine::Rect CloseButton(engine::Vector2 screen);
    static engine::Rect Picture(engine::Vector2 screen);

    static constexpr float kSmartBannerHeight = sdk::ads::AdScreen::kSmartBannerHeight;
    static constexpr engine::Vector2 kMediumRectangle{300, 250};
    static constexpr float kCloseButton = 56;  // across; a thumb's width on a phone
    static constexpr float kCloseMargin = 20;
};
