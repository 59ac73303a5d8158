#pragma once

#include <string>

#include "tools/picturegen/Canvas.h"

namespace picturegen {

// Writes a canvas as a PNG file (8-bit RGBA) whose bytes depend on the pixels alone: the image
// data is kept in stored deflate blocks, so no compressor's version changes the file.
class PngWriter {
public:
    static bool Write(const std::string& path, const Canvas& canvas);
    static std::string Encode(const Canvas& canvas);
};

}  // namespace picturegen
