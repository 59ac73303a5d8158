#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldTraits.h"

namespace engine {
class ContentLibrary;
}

namespace uifw {

// A picture from content (content/pictures/<name>.png), as RGBA pixels, top row first.
class Picture {
public:
    Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    // content/pictures/<name>.png through the library, read once; none with the reason when it
    // is missing, not a PNG, or larger than kMaxSide on a side.
    static const Picture* Find(const std::string& name, engine::ContentLibrary& library, std::string& error);
    static std::string FileOf(const std::string& name) { return "pictures/" + name + ".png"; }
    // PNG bytes decoded; none with the reason.
    static std::unique_ptr<Picture> Decode(const std::string& name, std::string_view png, std::string& error);

    static constexpr int kMaxSide = 4096;

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

using PictureRef = engine::AssetRef<const Picture>;

}  // namespace uifw
