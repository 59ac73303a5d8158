/*
 * Maps sprite names and content pictures to draw styles, creating each texture on first use and
 * keeping it. Named sprites go from Style to Picture, which builds the arrow or reads a PNG;
 * content pictures have a cache of their own. The styles hold plain pointers into these caches, so
 * they must not outlive the library.
 */
#include "app/render/SpriteLibrary.h"

#include <cmath>
#include <vector>

#include "app/render/PngImage.h"
#include "engine/content/ContentLibrary.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "uifw/Picture.h"

namespace {
constexpr int kArrowSize = 64;
}

FlatStyle SpriteLibrary::Style(const std::string& name, engine::Color color, float diameterPixels) {
    if (name.empty() || name == "Square") return {.color = color};
    if (name == "Circle")
        return {.shape = FlatStyle::Shape::Disc, .color = color, .edge = FlatPainter::PixelEdge(diameterPixels)};
    if (const Texture* picture = Picture(name))
        // Pictures are stored top row first; the unit square has v going up.
        return {.shape = FlatStyle::Shape::Textured, .color = color, .texture = picture, .uv = {0, 1, 1, -1}};
    // A picture that could not be loaded ends up here, as a plain square in the given colour.
    return {.color = color};
}

FlatStyle SpriteLibrary::Style(const uifw::Picture& picture, engine::Color color) {
    // Keyed by name alone: a second picture with the same name gets the first one's texture, so a
    // name must stand for one set of pixels.
    auto& texture = contentPictures_[picture.name()];
    if (!texture) texture = std::make_unique<Texture>(picture.width(), picture.height(), picture.rgba().data());
    return {.shape = FlatStyle::Shape::Textured, .color = color, .texture = texture.get(), .uv = {0, 1, 1, -1}};
}

const Texture* SpriteLibrary::Picture(const std::string& name) {
    if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second.get();
    auto picture = name == "Arrow" ? MakeArrow() : LoadContentPicture(name);
    // A null result is stored as well, so a bad sprite is tried and logged once, not every frame.
    return pictures_.emplace(name, std::move(picture)).first->second.get();
}

std::unique_ptr<Texture> SpriteLibrary::MakeArrow() {
    // A shaft and a head, drawn by coverage so the edges are smooth when scaled.
    PngImage arrow(kArrowSize, kArrowSize);
    const float size = kArrowSize;
    for (int y = 0; y < kArrowSize; ++y)
        for (int x = 0; x < kArrowSize; ++x) {
            // Pixel centres are sampled, which keeps the arrow symmetrical about u = 0.
            const float u = (static_cast<float>(x) + 0.5f) / size - 0.5f;  // -0.5 .. 0.5, left to right
            const float v = (static_cast<float>(y) + 0.5f) / size;         // 0 at the top row
            // The factors multiply out to 1, so the half-width equals v: a point at the top,
            // widening to 0.45 where the shaft begins.
            const bool inHead = v < 0.45f && std::fabs(u) < v * 0.5f / 0.45f * 0.9f;
            const bool inShaft = v >= 0.45f && v < 0.98f && std::fabs(u) < 0.09f;
            // White, so that the style's colour alone decides the tint.
            if (inHead || inShaft) arrow.Set(x, y, {255, 255, 255, 255});
        }
    return std::make_unique<Texture>(kArrowSize, kArrowSize, arrow.bytes().data());
}

std::unique_ptr<Texture> SpriteLibrary::LoadContentPicture(const std::string& name) {
    const std::string relative = "sprites/" + name + ".png";
    // Checked before the name becomes part of a path, so a refused name never reaches the file
    // system.
    if (!engine::ContentLibrary::IsSafeName(relative)) {
        engine::Log::Warning("sprite \"" + name + "\" is not a content name; drawn as a square");
        return nullptr;
    }
    std::string error;
    const auto image = PngImage::Read(engine::AppPaths::ContentDirectory() + "/" + relative, error);
    if (!image) {
        engine::Log::Warning("sprite \"" + name + "\" cannot be read (" + error + "); drawn as a square");
        return nullptr;
    }
    return std::make_unique<Texture>(image->width(), image->height(), image->bytes().data());
}
