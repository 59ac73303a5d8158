/*
 * Times a one-off banner and paints it with its message. Update latches the first failing moment
 * and derives from it the flag that Draw obeys, so Update goes first in a frame.
 */
#include "app/render/SaveWarning.h"

#include <algorithm>
#include <cmath>

#include "app/render/FlatPainter.h"
#include "app/render/TextRenderer.h"

namespace {
constexpr engine::Color kBanner{0.45f, 0.08f, 0.06f, 0.85f};
constexpr float kBannerShare = 0.07f;  // of the screen height
constexpr float kWarningTextShare = 0.55f;    // of the banner height
}  // namespace

void SaveWarning::Update(bool writesFailing, float now) {
    // Never cleared afterwards, so the banner cannot start a second time.
    if (!shownAt_ && writesFailing) shownAt_ = now;
    showing_ = shownAt_ && now - *shownAt_ < kShowSeconds;
}

void SaveWarning::Draw(FlatPainter& flat, TextRenderer& text, engine::Vector2 screenSize) const {
    if (!showing_) return;
    // A screen 1080 high gives 75.6, rounded to 76, and text of 41 pixels before its clamp; low
    // screens keep 24.
    const float height = std::max(24.0f, std::round(screenSize.y * kBannerShare));
    const engine::Rect banner{0, screenSize.y - height, screenSize.x, height};
    flat.FillRect(banner, kBanner);
    const int pixelSize = std::clamp(static_cast<int>(height * kWarningTextShare), TextRenderer::kMinPixelSize,
                                     TextRenderer::kMaxPixelSize);
    const Texture* picture = text.Render(kMessage, pixelSize);
    if (!picture) return;
    const auto width = static_cast<float>(picture->width()), textHeight = static_cast<float>(picture->height());
    // Centred in the banner, then rounded so the text starts on a whole pixel.
    const engine::Rect placed{std::round((screenSize.x - width) * 0.5f), std::round(banner.y + (height - textHeight) * 0.5f),
                              width, textHeight};
    flat.Screen(placed, {.shape = FlatStyle::Shape::Textured, .texture = picture, .uv = {0, 1, 1, -1}});
}
