/*
 * Loads, saves and edits pictures through libpng's simplified png_image interface. Both ways of
 * reading open their data first, then share one finishing step that has libpng convert the picture
 * to 8-bit RGBA. A failure comes back as an error text made of the name and libpng's message.
 */
#include "app/render/PngImage.h"

#include <png.h>

#include <cstring>

// Widening each factor before multiplying keeps large pictures from overflowing int: 30000 by
// 30000 needs 3,600,000,000 bytes.
PngImage::PngImage(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

namespace {

// Finishes a read begun from a file or from memory.
std::optional<PngImage> FinishPngRead(png_image& image, const std::string& name, std::string& error) {
    // Set after the begin call, which fills in the file's own format; the change asks libpng to
    // convert.
    image.format = PNG_FORMAT_RGBA;
    PngImage result(static_cast<int>(image.width), static_cast<int>(image.height));
    // Stride 0 means rows packed without padding, which is just what the constructor allocated.
    if (!png_image_finish_read(&image, nullptr, result.bytes().data(), 0, nullptr)) {
        error = name + ": " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

}  // namespace

std::optional<PngImage> PngImage::Read(const std::string& path, std::string& error) {
    png_image image;
    // libpng expects the struct zeroed and its version set before the begin call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return std::nullopt;
    }
    return FinishPngRead(image, path, error);
}

std::optional<PngImage> PngImage::Decode(const std::string& bytes, const std::string& name, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = name + ": " + image.message;
        return std::nullopt;
    }
    return FinishPngRead(image, name, error);
}

bool PngImage::Write(const std::string& path, std::string& error) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes_.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        return false;
    }
    return true;
}

PngImage::Pixel PngImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows lie one after another, four bytes a pixel: in a picture 10 wide, (3, 2) starts at (2 *
    // 10 + 3) * 4 = 92.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

void PngImage::Set(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    std::memcpy(&bytes_[at], pixel.data(), 4);
}
