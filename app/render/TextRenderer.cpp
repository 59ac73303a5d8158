#include "app/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/system/Log.h"

namespace {

// Pictures of text not drawn for this many frames are dropped (a frame-rate read-out makes a
// new one every frame).
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

const Texture* TextRenderer::Render(const std::string& text, int pixelSize, Lines lines) {
    if (text.empty() || !fonts_.isOpen()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto [it, added] = pictures_.try_emplace({text, pixelSize, lines});
    if (added) it->second.texture = Set(it->first);
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

std::unique_ptr<Texture> TextRenderer::Set(const Key& key) {
    const auto& [text, pixelSize, lines] = key;
    TTF_Font* font = fonts_.FontOfSize(pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, lines == Lines::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : lines == Lines::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping at width 0 breaks lines only at "\n".
    SDL_Surface* set = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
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
    std::erase_if(pictures_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    fonts_.EndFrame();
}
