/*
 * Paints banners straight from the list passed in, with no state between calls. DrawOne asks
 * AdLayout for the rectangle, then either fills a plain placeholder and stops, or layers card,
 * badge, picture and text inside it. The text and badge sizes follow from the rectangle's height,
 * so they shrink along with it.
 */
#include "app/render/BannerPainter.h"

#include <algorithm>
#include <cmath>

#include "app/render/AdLayout.h"
#include "app/render/AdOverlay.h"
#include "app/render/FlatPainter.h"
#include "app/render/ScreenText.h"

using engine::Color;
using engine::Rect;

namespace {
constexpr Color kPicture{0.2f, 0.6f, 0.85f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr Color kEmptyInk{0.7f, 0.7f, 0.74f, 1};
constexpr float kBorder = 2;  // pixels round a filled banner's picture
}  // namespace

void BannerPainter::Draw(FlatPainter& flat, TextRenderer& text, const std::vector<sdk::ads::BannerOnScreen>& banners,
                         engine::Vector2 screenSize) {
    for (const sdk::ads::BannerOnScreen& banner : banners) DrawOne(flat, text, banner, screenSize);
}

void BannerPainter::DrawOne(FlatPainter& flat, TextRenderer& text, const sdk::ads::BannerOnScreen& banner,
                            engine::Vector2 screenSize) {
    const Rect at = AdLayout::Banner(banner, screenSize);
    const bool smart = banner.size == sdk::ads::AdSize::SmartBanner;
    // A smart banner reads along its length, a medium rectangle from top to bottom.
    const float textSize = (smart ? at.height : at.height * 0.2f) * 0.4f;
    if (!banner.filled) {
        flat.FillRect(at, kEmpty);
        ScreenText::Draw(flat, text, kEmptyText, textSize, {at.x + at.width * 0.5f, at.y + at.height * 0.5f}, 0.5f,
                         kEmptyInk);
        return;
    }
    flat.FillRect(at, kFilled);
    // Both shapes agree at scale 1: a smart banner 50 high and a medium rectangle 250 high each
    // give a text size of 20 and a badge 32 high.
    const float badgeSide = std::round(textSize * 1.6f);
    const Rect badge{at.x + kBorder, at.y + at.height - kBorder - badgeSide, badgeSide * 1.3f, badgeSide};
    flat.FillRect(badge, AdOverlay::kBadge);
    ScreenText::Draw(flat, text, "Ad", textSize * 0.8f, {badge.x + badge.width * 0.5f, badge.y + badge.height * 0.5f},
                     0.5f, kInk);
    // The picture: a square at the banner's far end, or the upper part of a medium rectangle.
    const Rect picture = smart ? Rect{at.x + at.width - at.height + kBorder, at.y + kBorder, at.height - 2 * kBorder,
                                      at.height - 2 * kBorder}
                               : Rect{at.x + kBorder, at.y + at.height * 0.3f, at.width - 2 * kBorder,
                                      at.height * 0.7f - badgeSide - 2 * kBorder};
    // A medium rectangle 250 high has its picture from 75 to 214 above the bottom, which leaves 2
    // pixels below the badge starting at 216.
    flat.FillRect(picture, kPicture);
    // 0.15 is the middle of the lowest 0.3 of a medium rectangle, the strip the picture leaves
    // free.
    const float textMiddle = smart ? at.y + at.height * 0.5f : at.y + at.height * 0.15f;
    ScreenText::Draw(flat, text, kFilledText, textSize, {at.x + at.width * 0.5f, textMiddle}, 0.5f, kInk);
}
