#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "uifw/widgets/Text.h"

namespace uifw {

// How text is laid out in a rectangle, whatever measures it: the renderer's font on screen, a
// fixed width per character in tests.
class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // `text` in lines no wider than `maxWidth`: broken at "\n", and between words where a line
    // would grow too wide; a word wider than a line on its own is broken between characters
    // (never inside one). Blanks at a wrap are dropped.
    static std::vector<std::string> Wrap(std::string_view text, float maxWidth, const Measure& width);

    // Where a block of `size` lands in `rect` for an alignment (origin bottom left); a block
    // larger than the rectangle overflows it evenly for the centred rows and columns.
    static engine::Rect Place(engine::Rect rect, engine::Vector2 size, TextAlignment alignment);

    // The column of an alignment: 0 left, 0.5 centre, 1 right; and its row: 0 lower, 1 upper.
    static float Column(TextAlignment alignment);
    static float Row(TextAlignment alignment);

private:
    static void WrapParagraph(std::string_view paragraph, float maxWidth, const Measure& width,
                              std::vector<std::string>& lines);
    static void BreakWord(std::string_view word, float maxWidth, const Measure& width, std::string& line,
                          std::vector<std::string>& lines);
};

}  // namespace uifw
