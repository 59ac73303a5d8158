#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace uifw {

class Text;
class TextMeasure;

// A text as it is set in its rectangle: its lines, the pixel size they are set at, and the size
// of the block they make.
struct FittedText {
    std::vector<std::string> lines;
    int pixelSize = 0;
    engine::Vector2 size;  // pixels
    bool fits = true;      // false: too large for its rectangle even at its smallest size
};

// Best fit. A text is set at its authored size (times the UI scale) when it fits its rectangle.
// When it does not, it is set a pixel smaller at a time, down to its minimum size, until it
// fits; a text that wraps is broken into lines at the rectangle's width at each size first.
// A text that fits nowhere is set at its minimum, overflowing.
class TextFit {
public:
    // `box`: the rectangle's size in pixels at the element's own scale.
    static FittedText Fit(const Text& text, engine::Vector2 box, float uiScale, TextMeasure& measure);
    // A size in reference pixels as the pixels it is set at, on a screen of that UI scale.
    static int PixelSize(int referenceSize, float uiScale);

    // The pixel sizes text is set at.
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;
    // How far a block may pass its rectangle and still fit: the rounding of pixel edges.
    static constexpr float kSlack = 0.5f;

private:
    static FittedText SetAt(const Text& text, float width, int pixelSize, TextMeasure& measure);
};

}  // namespace uifw
