/*
 * Sets a text in its box by trying pixel sizes from the largest down, wrapping and measuring it
 * afresh at each one, since a smaller size can also change where the lines break.
 */
#include "uifw/layout/TextFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "uifw/layout/TextLayout.h"
#include "uifw/layout/TextMeasure.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/Text.h"

namespace uifw {

int TextFit::PixelSize(int referenceSize, float uiScale) {
    // Rounded to the nearest pixel: 15 at a UI scale of 1.5 is 22.5 and becomes 23.
    const auto pixels = static_cast<int>(std::lround(static_cast<float>(referenceSize) * uiScale));
    return std::clamp(pixels, kMinPixelSize, kMaxPixelSize);
}

FittedText TextFit::Fit(const Text& text, engine::Vector2 box, float uiScale, TextMeasure& measure) {
    const int largest = PixelSize(text.fontSize, uiScale);
    const int smallest = std::min(largest, PixelSize(text.minFontSize, uiScale));
    for (int size = largest;; --size) {
        FittedText set = SetAt(text, box.x, size, measure);
        set.fits = set.size.x <= box.x + kSlack && set.size.y <= box.y + kSlack;
        if (set.fits || size <= smallest) return set;
    }
}

FittedText TextFit::SetAt(const Text& text, float width, int pixelSize, TextMeasure& measure) {
    const auto lineWidth = [&measure, pixelSize](std::string_view line) { return measure.LineWidth(line, pixelSize); };
    FittedText set;
    set.pixelSize = pixelSize;
    // No line is wider than infinity, so a text that does not wrap breaks only at its own "\n".
    set.lines = TextLayout::Wrap(Translations::Shown(text), text.wrap ? width : std::numeric_limits<float>::infinity(), lineWidth);
    // Empty lines at the end show nothing, and the font leaves them out too.
    while (!set.lines.empty() && set.lines.back().empty()) set.lines.pop_back();
    // With nothing to show, the size stays 0 by 0 and the font is not asked for the height of no
    // lines.
    if (set.lines.empty()) return set;
    for (const std::string& line : set.lines) set.size.x = std::max(set.size.x, lineWidth(line));
    set.size.y = measure.BlockHeight(static_cast<int>(set.lines.size()), pixelSize);
    return set;
}

}  // namespace uifw
