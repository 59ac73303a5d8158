#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uifw/layout/TextMeasure.h"

typedef struct _TTF_Font TTF_Font;

// The game's font through SDL_ttf, opened at each pixel size asked for. It is the one measure of
// text: the window draws with these fonts, and the layout, in the window and in a headless layout
// check alike, fits text with their metrics. Widths are kept while they are asked for and
// forgotten a while after.
class TtfFontSet : public uifw::TextMeasure {
public:
    TtfFontSet();
    ~TtfFontSet() override;
    TtfFontSet(const TtfFontSet&) = delete;
    TtfFontSet& operator=(const TtfFontSet&) = delete;

    // Opening
    // The font: $SNIPER_FONT when set, else the first of the system fonts the game knows that is
    // there; empty when there is none.
    static std::string FindFont();
    // The font for glyphs the main one lacks (Chinese): $SNIPER_FALLBACK_FONT when set, else the
    // first of the system's CJK fonts the game knows that is there; empty when there is none.
    static std::string FindFallbackFont();
    // Opens the main font, and the fallback when there is one (a missing fallback is logged:
    // the main font's boxes stand for those glyphs).
    bool Open(const std::string& fontPath, std::string& error);
    bool isOpen() const { return !path_.empty(); }

    // The font at a pixel size; none without a font. The fallback likewise.
    TTF_Font* FontOfSize(int pixelSize);
    TTF_Font* FallbackOfSize(int pixelSize);

    // Setting
    // How lines of a block line up with each other.
    enum class Lines { Left, Centre, Right };
    // White pixels, the text's coverage in alpha, rows from the top.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // `text` set as one block, its lines split at "\n", at `pixelSize`: as large as the measure
    // says. None for empty text, without a font, or for text the font cannot set (said in the log).
    std::optional<Picture> Set(const std::string& text, int pixelSize, Lines lines);

    // Measuring
    float LineWidth(std::string_view line, int pixelSize) override;
    float BlockHeight(int lines, int pixelSize) override;
    // Once a frame: widths unused for a while are dropped.
    void EndFrame();

private:
    struct Width {
        float pixels = 0;
        std::uint64_t lastUsed = 0;
    };

    static TTF_Font* OpenedOfSize(const std::string& path, std::map<int, TTF_Font*>& opened, int pixelSize);
    std::optional<Picture> SetRuns(const std::string& text, int pixelSize, Lines lines);

    bool ttfStarted_ = false;
    std::string path_;
    std::string fallbackPath_;
    std::map<int, TTF_Font*> fonts_;
    std::map<int, TTF_Font*> fallbacks_;
    std::map<int, std::map<std::string, Width, std::less<>>> widths_;  // by pixel size, then text
    std::uint64_t frame_ = 0;
};
