#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/render/FlatPainter.h"
#include "app/render/Texture.h"

namespace uifw {
class Picture;
}

// The pictures that sprites and images name: the shapes "Square" (also the empty name),
// "Circle" and "Arrow" (pointing up), or a PNG file content/sprites/<name>.png. A name that
// is none of these is said once in the log and drawn as a square.
class SpriteLibrary {
public:
    // How to draw the named picture, tinted by `color`.
    FlatStyle Style(const std::string& name, engine::Color color, float diameterPixels);
    // How to draw a picture from content, tinted by `color`; its texture is made on first use.
    FlatStyle Style(const uifw::Picture& picture, engine::Color color);

private:
    const Texture* Picture(const std::string& name);
    static std::unique_ptr<Texture> MakeArrow();
    static std::unique_ptr<Texture> LoadContentPicture(const std::string& name);

    std::map<std::string, std::unique_ptr<Texture>, std::less<>> pictures_;  // none: not to be had
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> contentPictures_;  // by the picture's name
};
