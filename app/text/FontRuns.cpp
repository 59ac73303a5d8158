/*
 * Walks a UTF-8 line once, picks a font for each character and cuts where the pick changes. The
 * runs are views into the caller's line, which must outlive them.
 */
#include "app/text/FontRuns.h"

#include <SDL_ttf.h>

#include "engine/text/Utf8.h"

std::vector<FontRun> FontRuns::Split(std::string_view line, TTF_Font* main, TTF_Font* fallback) {
    std::vector<FontRun> runs;
    std::size_t runStart = 0;
    TTF_Font* runFont = main;
    for (std::size_t at = 0; at < line.size();) {
        const engine::Utf8Step step = engine::ReadUtf8(line, at);
        // A character neither font has is left to the main font, which draws its box.
        const bool lacking = fallback && step.valid && !TTF_GlyphIsProvided32(main, step.codePoint) &&
                             TTF_GlyphIsProvided32(fallback, step.codePoint);
        TTF_Font* font = lacking ? fallback : main;
        if (font != runFont && at > runStart) {
            runs.push_back({line.substr(runStart, at - runStart), runFont});
            runStart = at;
        }
        runFont = font;
        at += step.length;
    }
    // The last run closes here. An empty line still gives one empty run, in the main font.
    if (line.size() > runStart || runs.empty()) runs.push_back({line.substr(runStart), runFont});
    return runs;
}
