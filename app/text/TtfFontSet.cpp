#include "app/text/TtfFontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/system/Log.h"

namespace {

// Widths not asked for in this many frames are dropped (a frame-rate read-out makes a
// new one every frame).
constexpr std::uint64_t kKeepWidthFrames = 120;

constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
};

}  // namespace

// SDL_ttf counts its starts, so a window's own start and this one's end well together.
TtfFontSet::TtfFontSet() : ttfStarted_(TTF_Init() == 0) {}

TtfFontSet::~TtfFontSet() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

std::string TtfFontSet::FindFont() {
    if (const char* chosen = std::getenv("SNIPER_FONT"); chosen && *chosen) return chosen;
    for (const char* path : kKnownFonts) {
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) return path;
    }
    return {};
}

bool TtfFontSet::Open(const std::string& fontPath, std::string& error) {
    if (!ttfStarted_) {
        error = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return false;
    }
    path_ = fontPath;
    if (!FontOfSize(24)) {
        error = "cannot open the font \"" + fontPath + "\": " + TTF_GetError();
        path_.clear();
        return false;
    }
    return true;
}

TTF_Font* TtfFontSet::FontOfSize(int pixelSize) {
    if (path_.empty()) return nullptr;
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (font) fonts_.emplace(pixelSize, font);
    return font;
}

std::optional<TtfFontSet::Picture> TtfFontSet::Set(const std::string& text, int pixelSize, Lines lines) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || text.empty()) return std::nullopt;
    TTF_SetFontWrappedAlign(font, lines == Lines::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : lines == Lines::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping at width 0 breaks lines only at "\n".
    SDL_Surface* set = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* rgba = set ? SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(set);
    if (!rgba) {
        engine::Log::Warning("text \"" + text + "\" cannot be drawn: " + TTF_GetError());
        return std::nullopt;
    }
    // Rows are padded in a surface; the picture has them packed.
    Picture picture{rgba->w, rgba->h, {}};
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

float TtfFontSet::LineWidth(std::string_view line, int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || line.empty()) return 0;
    auto& ofSize = widths_[pixelSize];
    auto found = ofSize.find(line);
    if (found == ofSize.end()) {
        const std::string measured(line);
        int width = 0, height = 0;
        const float pixels =
            TTF_SizeUTF8(font, measured.c_str(), &width, &height) == 0 ? static_cast<float>(width) : 0.0f;
        found = ofSize.emplace(measured, Width{pixels}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.pixels;
}

// As SDL_ttf sets a block: a line skip between lines, the font's height for the last.
float TtfFontSet::BlockHeight(int lines, int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || lines <= 0) return 0;
    return static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
}

void TtfFontSet::EndFrame() {
    ++frame_;
    for (auto& [size, ofSize] : widths_)
        std::erase_if(ofSize, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepWidthFrames; });
}
