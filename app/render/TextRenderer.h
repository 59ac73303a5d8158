#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/render/Texture.h"
#include "app/text/TtfFontSet.h"
#include "uifw/layout/TextFit.h"

// Text set in a TrueType font through SDL2_ttf: white pictures with coverage in alpha, to be
// tinted when drawn. Pictures are kept while they are in use and forgotten a while after. Its
// fonts are the layout's measure of text, so a block is drawn at the size the layout gave it.
class TextRenderer {
public:
    TextRenderer() = default;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The font (see TtfFontSet::FindFont).
    static std::string FindFont() { return TtfFontSet::FindFont(); }
    bool Open(const std::string& fontPath, std::string& error) { return fonts_.Open(fontPath, error); }
    // What the layout measures text with.
    uifw::TextMeasure& measure() { return fonts_; }

    // How lines of a block line up with each other.
    using Lines = TtfFontSet::Lines;
    // The picture of `text` (lines split at "\n") at `pixelSize`; none for empty text, without
    // a font, or for text the font cannot set (said once in the log).
    const Texture* Render(const std::string& text, int pixelSize, Lines lines = Lines::Centre);
    // Once a frame: pictures unused for a while are dropped.
    void EndFrame();

    static constexpr int kMinPixelSize = uifw::TextFit::kMinPixelSize;
    static constexpr int kMaxPixelSize = uifw::TextFit::kMaxPixelSize;

private:
    struct Entry {
        std::unique_ptr<Texture> texture;  // none: the font could not set it
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, Lines>;  // text, size, lines
    std::unique_ptr<Texture> Set(const Key& key);

    // Declared first, so the pictures go before the fonts.
    TtfFontSet fonts_;
    std::map<Key, Entry> pictures_;
    std::uint64_t frame_ = 0;
};
