/*
 * Turns strings into textures and keeps them, keyed by everything that changes the picture: text,
 * size, line alignment and wrap width. Open must succeed before Render gives anything. Render
 * looks a picture up or has Set make it, and marks it with the current frame number; EndFrame
 * advances that number and drops what has gone stale. Fonts are opened once per pixel size and
 * stay open until destruction.
 */
#include "app/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/system/Log.h"
#include "uifw/TextLayout.h"

namespace {

// Pictures of text not drawn for this many frames are dropped (a frame-rate read-out makes a
// new one every frame).
constexpr std::uint64_t kKeepFrames = 120;

constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
};

}  // namespace

TextRenderer::~TextRenderer() {
    // Dropping the pictures deletes GL textures and the loop closes fonts, so the GL context and
    // SDL_ttf must both outlive this object.
    pictures_.clear();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::string TextRenderer::FindFont() {
    // A variable set to an empty string counts as not set. The chosen path is not checked here; a
    // wrong one shows up as an error from Open.
    if (const char* chosen = std::getenv("SNIPER_FONT"); chosen && *chosen) return chosen;
    for (const char* path : kKnownFonts) {
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) return path;
    }
    return {};
}

bool TextRenderer::Open(const std::string& fontPath, std::string& error) {
    path_ = fontPath;
    // Loading one size tries the font out. On failure the path is cleared, which makes Render
    // return null from then on.
    if (!FontOfSize(24)) {
        error = "cannot open the font \"" + fontPath + "\": " + TTF_GetError();
        path_.clear();
        return false;
    }
    return true;
}

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
    if (path_.empty()) return nullptr;
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (font) fonts_.emplace(pixelSize, font);
    return font;
}

const Texture* TextRenderer::Render(const std::string& text, int pixelSize, Lines lines, int wrapWidth) {
    if (text.empty() || path_.empty()) return nullptr;
    // Clamping comes before the lookup, so sizes 300 and 256 share one picture; likewise negative
    // wrap widths all become 0.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto [it, added] = pictures_.try_emplace({text, pixelSize, lines, std::max(0, wrapWidth)});
    // A failed picture keeps its entry with a null texture, so it is neither retried nor logged
    // again while it stays in use.
    if (added) it->second.texture = Set(it->first);
    // The pointer returned below belongs to the cache: it must not be held past an EndFrame that
    // may drop the entry.
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

std::unique_ptr<Texture> TextRenderer::Set(const Key& key) {
    const auto& [text, pixelSize, lines, wrapWidth] = key;
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return nullptr;
    std::string shown = text;
    if (wrapWidth > 0) {
        const auto width = [font](std::string_view line) {
            int w = 0, h = 0;
            // SDL_ttf needs a terminated string, which a string_view does not promise, hence the
            // copy.
            const std::string measured(line);
            return TTF_SizeUTF8(font, measured.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
        };
        const std::vector<std::string> wrapped = uifw::TextLayout::Wrap(text, static_cast<float>(wrapWidth), width);
        shown.clear();
        for (std::size_t i = 0; i < wrapped.size(); ++i) shown += (i > 0 ? "\n" : "") + wrapped[i];
    }
    // The alignment is a setting of the font, shared by all pictures of this size, so it is set
    // again before each rendering.
    TTF_SetFontWrappedAlign(font, lines == Lines::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : lines == Lines::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping at width 0 breaks lines only at "\n".
    SDL_Surface* set = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is what Texture
    // uploads.
    SDL_Surface* rgba = set ? SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(set);
    if (!rgba) {
        engine::Log::Warning("text \"" + text + "\" cannot be drawn: " + TTF_GetError());
        return nullptr;
    }
    // Rows are padded in a surface; the texture wants them packed.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(packed.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_unique<Texture>(rgba->w, rgba->h, packed.data());
    SDL_FreeSurface(rgba);
    return texture;
}

void TextRenderer::EndFrame() {
    ++frame_;
    // A picture last used in frame 10 survives while the counter is at most 130 and goes when it
    // reaches 131.
    std::erase_if(pictures_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}
