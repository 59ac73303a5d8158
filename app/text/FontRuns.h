#pragma once

#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// A line cut where the font that has its glyphs changes: the main font's own runs, and the
// fallback's for characters the main font lacks (Chinese in a Latin font). Without a fallback,
// or when the main font has every glyph, the line is one run in the main font.
struct FontRun {
    std::string_view text;
    TTF_Font* font;
};

class FontRuns {
public:
    static std::vector<FontRun> Split(std::string_view line, TTF_Font* main, TTF_Font* fallback);
};
