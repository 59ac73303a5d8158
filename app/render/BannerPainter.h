#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "sdk/ads/AdScreen.h"

class FlatPainter;
class TextRenderer;

// The banner views that are shown, where AdLayout puts them: a filled one as a light card with
// the "Ad" mark, a placeholder picture and a line of text; an empty one (its ad not loaded yet)
// as a grey placeholder that says so.
class BannerPainter {
public:
    // Onto the current screen target, in the order given (the later on top).
    static void Draw(FlatPainter& flat, TextRenderer& text, const std::vector<sdk::ads::BannerOnScreen>& banners,
                     engine::Vector2 screenSize);

    static constexpr engine::Color kFilled{0.95f, 0.95f, 0.92f, 1};
    static constexpr engine::Color kEmpty{0.36f, 0.36f, 0.4f, 1};
    static constexpr const char* kFilledText = "Sponsored";
    static constexpr const char* kEmptyText = "Ad loading";

private:
    static void DrawOne(FlatPainter& flat, TextRenderer& text, const sdk::ads::BannerOnScreen& banner,
                        engine::Vector2 screenSize);
};
