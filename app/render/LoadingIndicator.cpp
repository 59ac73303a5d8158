/*
 * Update stores the loading flag and the time, and Draw derives the whole picture from them, so no
 * animation state builds up between frames. Ring is a pure function of centre, radius and time.
 */
#include "app/render/LoadingIndicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/render/FlatPainter.h"
#include "app/render/TextRenderer.h"

namespace {
constexpr float kRingShare = 0.06f;  // the ring's radius, of the screen's shorter side
constexpr float kLoadingTextShare = 0.045f;  // the text's height, of the screen's shorter side
constexpr float kFaintest = 0.2f;     // the opacity of the dot furthest behind the leader
}  // namespace

void LoadingIndicator::Update(bool loading, float now) {
    showing_ = loading;
    now_ = now;
}

std::array<LoadingIndicator::Dot, LoadingIndicator::kDots> LoadingIndicator::Ring(engine::Vector2 centre, float radius,
                                                                                   float now) {
    const float turns = now / kTurnSeconds;
    // The fraction of the current turn picks the leading dot: at 2.3 s, 0.3 * 8 = 2.4 gives dot 2.
    // The remainder keeps a fraction that rounds up to 1 in range.
    const int leader = static_cast<int>(std::floor((turns - std::floor(turns)) * kDots)) % kDots;
    std::array<Dot, kDots> ring{};
    for (int i = 0; i < kDots; ++i) {
        // Clockwise from the top, as a clock's hand goes.
        const float angle = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDots;
        // Adding kDots keeps the count from going negative: with leader 2, dot 5 is (2 - 5 + 8) %
        // 8 = 5 steps behind, for an opacity of 1 - 0.8 * 5 / 7, about 0.43.
        const int behind = (leader - i + kDots) % kDots;
        const float opacity = 1 - (1 - kFaintest) * static_cast<float>(behind) / (kDots - 1);
        ring[static_cast<std::size_t>(i)] = {{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, opacity};
    }
    return ring;
}

void LoadingIndicator::Draw(FlatPainter& flat, TextRenderer& text, engine::Vector2 screenSize) const {
    if (!showing_) return;
    flat.FillRect({0, 0, screenSize.x, screenSize.y}, kDim);
    const float side = std::min(screenSize.x, screenSize.y);
    const float radius = std::max(8.0f, side * kRingShare);
    // Raised by half a radius to leave room for the text below; y grows upwards.
    const engine::Vector2 centre{screenSize.x * 0.5f, screenSize.y * 0.5f + radius * 0.5f};
    for (const Dot& dot : Ring(centre, radius, now_)) {
        engine::Color colour = kDotColour;
        colour.a *= dot.opacity;
        flat.FillDisc(dot.at, radius * 0.22f, colour);
    }
    const int pixelSize = std::clamp(static_cast<int>(side * kLoadingTextShare), TextRenderer::kMinPixelSize, TextRenderer::kMaxPixelSize);
    const Texture* picture = text.Render(kText, pixelSize);
    // Without a picture of the text the dots still show.
    if (!picture) return;
    const auto width = static_cast<float>(picture->width()), height = static_cast<float>(picture->height());
    // Rounded to whole pixels so that the text stays sharp.
    const engine::Rect placed{std::round((screenSize.x - width) * 0.5f), std::round(centre.y - radius * 1.6f - height), width,
                              height};
    // The negative height runs v from 1 down to 0, flipping the picture vertically.
    flat.Screen(placed, {.shape = FlatStyle::Shape::Textured, .texture = picture, .uv = {0, 1, 1, -1}});
}
