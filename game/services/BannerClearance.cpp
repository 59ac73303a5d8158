/*
 * Polls the banners on screen every frame and lays the canvas out again when the height taken at
 * either edge changes. Awake records the authored position and size, and Apply computes from those
 * instead of the current values, so repeated changes do not add up.
 */
#include "game/services/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "sdk/ads/AdScreen.h"
#include "uifw/RectTransform.h"

namespace {

bool BannerAtTheTop(sdk::ads::AdPosition position) {
    using sdk::ads::AdPosition;
    return position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
}

bool BannerAtTheBottom(sdk::ads::AdPosition position) {
    using sdk::ads::AdPosition;
    return position == AdPosition::Bottom || position == AdPosition::BottomLeft || position == AdPosition::BottomRight;
}

}  // namespace

void BannerClearance::Awake() {
    if (const auto* placement = gameObject().GetComponent<uifw::RectTransform>()) {
        authoredPosition_ = placement->anchoredPosition;
        authoredSize_ = placement->sizeDelta;
    }
}

void BannerClearance::Update() {
    float bottom = 0, top = 0;
    for (const sdk::ads::BannerOnScreen& banner : sdk::ads::AdScreen::Banners()) {
        if (banner.size != sdk::ads::AdSize::SmartBanner) continue;
        // Assigned, not added, so two banners at the same edge still take one height.
        if (BannerAtTheBottom(banner.position)) bottom = sdk::ads::AdScreen::kSmartBannerHeight;
        if (BannerAtTheTop(banner.position)) top = sdk::ads::AdScreen::kSmartBannerHeight;
    }
    if (bottom == bottom_ && top == top_) return;
    bottom_ = bottom;
    top_ = top;
    Apply();
}

// The canvas stretches over the screen: its edges move in by the banner's height.
void BannerClearance::Apply() {
    auto* placement = gameObject().GetComponent<uifw::RectTransform>();
    if (!placement) return;
    // With a centred pivot, 50 points taken at the bottom move the middle up 25 and shorten the
    // canvas by 50, so its lower edge rises 50 and its upper edge stays.
    placement->anchoredPosition = {authoredPosition_.x, authoredPosition_.y + (bottom_ - top_) / 2};
    placement->sizeDelta = {authoredSize_.x, authoredSize_.y - bottom_ - top_};
}
