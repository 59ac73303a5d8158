#include "app/render/TextRenderer.h"

#include <algorithm>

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
    const auto picture = fonts_.Set(text, pixelSize, lines);
    return picture ? std::make_unique<Texture>(picture->width, picture->height, picture->rgba.data()) : nullptr;
}

void TextRenderer::EndFrame() {
    ++frame_;
    std::erase_if(pictures_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    fonts_.EndFrame();
}
