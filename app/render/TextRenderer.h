#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

// Text set in a TrueType font through SDL2_ttf: white pictures with coverage in alpha, to be
// tinted when drawn. Pictures are kept while they are in use and forgotten a while after.
class TextRenderer {
public:
    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The font: $SNIPER_FONT when set, else the first of the system fonts the game knows that
    // is there; empty when there is none.
    static std::string FindFont();
    bool Open(const std::string& fontPath, std::string& error);

    // How lines of a block line up with each other.
    enum class Lines { Left, Centre, Right };
    // The picture of `text` (lines split at "\n", and wrapped at `wrapWidth` pixels when that
    // is positive) at `pixelSize`; none for empty text, without a font, or for text the font
    // cannot set (said once in the log).
    const Texture* Render(const std::string& text, int pixelSize, Lines lines = Lines::Centre, int wrapWidth = 0);
    // Once a frame: pictures unused for a while are dropped.
    void EndFrame();

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

private:
    struct Entry {
        std::unique_ptr<Texture> texture;  // none: the font could not set it
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* FontOfSize(int pixelSize);
    using Key = std::tuple<std::string, int, Lines, int>;  // text, size, lines, wrap width
    std::unique_ptr<Texture> Set(const Key& key);

    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> pictures_;
    std::uint64_t frame_ = 0;
};
