/*
 * Turns text into pixels and sizes through SDL_ttf, with a main font and an optional fallback for
 * characters it lacks. Open tries both paths; after that fonts are opened on demand and kept by
 * pixel size until the destructor closes them. Set draws a block in one SDL_ttf call when no run
 * needs the fallback, and otherwise SetRuns composes it run by run, sized by LineWidth and
 * BlockHeight. EndFrame advances the counter by which kept widths age.
 */
#include "app/text/TtfFontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

#include "app/text/FontRuns.h"
#include "engine/system/Log.h"

namespace {

// Widths not asked for in this many frames are dropped (a frame-rate read-out makes a
// new one every frame).
constexpr std::uint64_t kKeepWidthFrames = 120;

// Tried in this order, so an earlier path wins when several are installed.
constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
};

// Fonts with Chinese glyphs from Debian's packages (fonts-wqy-microhei, fonts-noto-cjk).
constexpr const char* kKnownFallbackFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

std::string FirstFontThere(const char* variable, std::span<const char* const> known) {
    // A path from the environment is returned without checking that it exists; a bad one shows up
    // only when the font is opened. A variable set to nothing counts as unset.
    if (const char* chosen = std::getenv(variable); chosen && *chosen) return chosen;
    for (const char* path : known) {
        // The overload with an error code does not throw, so a path that cannot be examined is
        // passed over.
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) return path;
    }
    return {};
}

// Whether a line needs the fallback at all; most lines do not, and take SDL_ttf's own path.
bool NeedsFallback(const std::vector<FontRun>& runs, TTF_Font* main) {
    return std::any_of(runs.begin(), runs.end(), [main](const FontRun& run) { return run.font != main; });
}

// A run's coverage laid into the picture at (left, top), where it is inside.
void CoverWith(TtfFontSet::Picture& picture, SDL_Surface& run, int left, int top) {
    SDL_LockSurface(&run);
    for (int y = 0; y < run.h; ++y) {
        const int row = top + y;
        if (row < 0 || row >= picture.height) continue;
        const auto* from = static_cast<const std::uint8_t*>(run.pixels) + static_cast<std::ptrdiff_t>(y) * run.pitch;
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width);
        // A negative `left` skips the run's hidden columns: at -3 the loop starts at x = 3, which
        // lands in column 0.
        for (int x = std::max(0, -left); x < run.w && left + x < picture.width; ++x) {
            std::uint8_t& alpha = picture.rgba[(rowStart + static_cast<std::size_t>(left + x)) * 4 + 3];
            // RGBA32 is a byte order, so alpha is byte 3 on any machine. Taking the larger
            // coverage keeps overlapping glyphs of neighbouring runs from erasing each other.
            alpha = std::max(alpha, from[x * 4 + 3]);
        }
    }
    SDL_UnlockSurface(&run);
}

}  // namespace

// SDL_ttf counts its starts, so a window's own start and this one's end well together.
TtfFontSet::TtfFontSet() : ttfStarted_(TTF_Init() == 0) {}

TtfFontSet::~TtfFontSet() {
    // Fonts must be closed before TTF_Quit, which may shut down the library they belong to.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    for (auto& [size, font] : fallbacks_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

std::string TtfFontSet::FindFont() { return FirstFontThere("SNIPER_FONT", kKnownFonts); }
std::string TtfFontSet::FindFallbackFont() { return FirstFontThere("SNIPER_FALLBACK_FONT", kKnownFallbackFonts); }

bool TtfFontSet::Open(const std::string& fontPath, std::string& error) {
    if (!ttfStarted_) {
        error = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return false;
    }
    path_ = fontPath;
    // Opening one size proves the path can be used; that font stays in the cache. On failure the
    // path is cleared, so isOpen turns false.
    if (!FontOfSize(24)) {
        error = "cannot open the font \"" + fontPath + "\": " + TTF_GetError();
        path_.clear();
        return false;
    }
    fallbackPath_ = FindFallbackFont();
    if (fallbackPath_.empty())
        engine::Log::Warning("no font with Chinese glyphs (install fonts-wqy-microhei): they show as boxes");
    else if (!FallbackOfSize(24)) {
        engine::Log::Warning("cannot open the fallback font \"" + fallbackPath_ + "\": " + TTF_GetError());
        // With the path empty, FallbackOfSize returns null from then on without touching the disk,
        // and text is set in the main font alone.
        fallbackPath_.clear();
    }
    return true;
}

TTF_Font* TtfFontSet::FontOfSize(int pixelSize) { return OpenedOfSize(path_, fonts_, pixelSize); }
// The fallback takes the main font's weight: a bold main face (the game's) gets its CJK glyphs
// emboldened, so a mixed line does not change weight halfway.
TTF_Font* TtfFontSet::FallbackOfSize(int pixelSize) {
    // Asked before OpenedOfSize adds the size, so the style is chosen only once, when the font is
    // first opened.
    const bool known = fallbacks_.count(pixelSize) > 0;
    TTF_Font* fallback = OpenedOfSize(fallbackPath_, fallbacks_, pixelSize);
    if (fallback && !known) {
        const char* mainStyle = FontOfSize(pixelSize) ? TTF_FontFaceStyleName(FontOfSize(pixelSize)) : nullptr;
        const char* ownStyle = TTF_FontFaceStyleName(fallback);
        const bool mainIsBold = mainStyle && std::strstr(mainStyle, "Bold");
        const bool ownIsBold = ownStyle && std::strstr(ownStyle, "Bold");
        if (mainIsBold && !ownIsBold) TTF_SetFontStyle(fallback, TTF_STYLE_BOLD);
    }
    return fallback;
}

TTF_Font* TtfFontSet::OpenedOfSize(const std::string& path, std::map<int, TTF_Font*>& opened, int pixelSize) {
    if (path.empty()) return nullptr;
    if (const auto it = opened.find(pixelSize); it != opened.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // Only successes are kept: a size that failed to open is tried again at the next request. The
    // map owns the font, and callers must not close it.
    if (font) opened.emplace(pixelSize, font);
    return font;
}

std::optional<TtfFontSet::Picture> TtfFontSet::Set(const std::string& text, int pixelSize, Lines lines) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || text.empty()) return std::nullopt;
    // Split treats "\n" like any other character here, which is enough to learn whether the
    // fallback is needed; SetRuns does the cutting into lines.
    if (FallbackOfSize(pixelSize) && NeedsFallback(FontRuns::Split(text, font, FallbackOfSize(pixelSize)), font))
        return SetRuns(text, pixelSize, lines);
    // Alignment is state on the cached font, shared by all blocks of this size, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(font, lines == Lines::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : lines == Lines::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping at width 0 breaks lines only at "\n".
    SDL_Surface* set = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* rgba = set ? SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freeing null is harmless, so a failed rendering and a failed conversion both end in the
    // check below.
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
    // The map's transparent comparison finds a view without building a string; a copy is made only
    // on a miss.
    auto found = ofSize.find(line);
    if (found == ofSize.end()) {
        // The runs are views into this copy, so it has to live through the loop. Each run is
        // copied again because SDL_ttf needs a terminated string.
        const std::string measured(line);
        float pixels = 0;
        for (const FontRun& run : FontRuns::Split(measured, font, FallbackOfSize(pixelSize))) {
            const std::string part(run.text);
            int width = 0, height = 0;
            if (TTF_SizeUTF8(run.font, part.c_str(), &width, &height) == 0) pixels += static_cast<float>(width);
        }
        found = ofSize.emplace(measured, Width{pixels}).first;
    }
    // Marked on hits and misses alike; EndFrame drops an entry by this number.
    found->second.lastUsed = frame_;
    return found->second.pixels;
}

// As SDL_ttf sets a block: a line skip between lines, the font's height for the last.
float TtfFontSet::BlockHeight(int lines, int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || lines <= 0) return 0;
    // Three lines with a skip of 30 and a height of 28 make 2 * 30 + 28 = 88.
    return static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
}

void TtfFontSet::EndFrame() {
    // A width last used in frame 10 is still kept in frame 130 (120 frames on) and dropped in
    // frame 131.
    ++frame_;
    for (auto& [size, ofSize] : widths_)
        std::erase_if(ofSize, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepWidthFrames; });
}

// A block with glyphs from both fonts: each line's runs set one after the other on the main
// font's baseline, the lines a line skip apart, as SDL_ttf sets a block of one font.
std::optional<TtfFontSet::Picture> TtfFontSet::SetRuns(const std::string& text, int pixelSize, Lines lines) {
    // Set calls this only after getting both fonts at this size, so neither is checked again.
    TTF_Font* main = FontOfSize(pixelSize);
    TTF_Font* fallback = FallbackOfSize(pixelSize);
    std::vector<std::string_view> rows;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // The rows are views into `text`. Two breaks in a row give an empty row, which keeps its
        // height in the block.
        rows.push_back(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (rows.size() > 1 && rows.back().empty()) rows.pop_back();
    std::vector<int> widths;
    for (const std::string_view row : rows) widths.push_back(static_cast<int>(LineWidth(row, pixelSize)));
    Picture picture;
    // At least one pixel wide, even when every row measures 0.
    picture.width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    picture.height = static_cast<int>(BlockHeight(static_cast<int>(rows.size()), pixelSize));
    // White everywhere, then alpha cleared: CoverWith writes only alpha, so the colour has to be
    // in place beforehand.
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4, 255);
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A 61 pixel row in a 100 pixel picture has 39 to spare: it starts at 0, 39 or, centred,
        // 19.
        const int spare = picture.width - widths[row];
        int left = lines == Lines::Left ? 0 : lines == Lines::Right ? spare : spare / 2;
        const int top = static_cast<int>(row) * TTF_FontLineSkip(main);
        for (const FontRun& run : FontRuns::Split(rows[row], main, fallback)) {
            if (run.text.empty()) continue;  // an empty line sets nothing
            const std::string part(run.text);
            SDL_Surface* set = TTF_RenderUTF8_Blended(run.font, part.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* rgba = set ? SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            SDL_FreeSurface(set);
            if (!rgba) {
                engine::Log::Warning("text \"" + text + "\" cannot be drawn: " + TTF_GetError());
                return std::nullopt;
            }
            // Lines up the baselines: with ascents of 22 for the main font and 25 for the
            // fallback, the fallback's surface starts 3 pixels higher. On the first row that is
            // above the picture, and CoverWith leaves those pixels out.
            CoverWith(picture, *rgba, left, top + TTF_FontAscent(main) - TTF_FontAscent(run.font));
            // The next run starts where this surface ends, so the surface's width is read before
            // it is freed.
            left += rgba->w;
            SDL_FreeSurface(rgba);
        }
    }
    return picture;
}
