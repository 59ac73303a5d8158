#pragma once

#include <string_view>

namespace uifw {

// The metrics of the font that text is drawn in. The layout fits text into its rectangle with
// them, so whatever draws the text measures with the very font it draws with.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // The width in pixels of one line (no line break in it) set at `pixelSize`.
    virtual float LineWidth(std::string_view line, int pixelSize) = 0;
    // The height in pixels of `lines` lines set one under the other at `pixelSize`.
    virtual float BlockHeight(int lines, int pixelSize) = 0;
};

}  // namespace uifw
