/*
 * Loads PNG content into RGBA pixels. Find asks the library for the asset and supplies the loader,
 * which reads the file's bytes and hands them to Decode. Decode uses libpng's simplified API,
 * whose calls must run in order: begin reading, check the size, choose the format, finish.
 */
#include "uifw/Picture.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "engine/content/ContentLibrary.h"

namespace uifw {

Picture::Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

const Picture* Picture::Find(const std::string& name, engine::ContentLibrary& library, std::string& error) {
    return library.FindAsset<Picture>(
        FileOf(name), error, [&](const std::string& file, std::string& fault) -> std::unique_ptr<Picture> {
            const auto bytes = engine::ContentLibrary::ReadContentFile(file, fault);
            if (!bytes) return nullptr;
            auto picture = Decode(name, *bytes, fault);
            // Decode sees only bytes, so the file name is added to its message here.
            if (!picture) fault = file + ": " + fault;
            return picture;
        });
}

std::unique_ptr<Picture> Picture::Decode(const std::string& name, std::string_view png, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        error = image.message;
        return nullptr;
    }
    // The header alone gives the size, so an oversized picture is refused before its pixel buffer
    // is allocated.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        error = "a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " pixels; at most " + std::to_string(kMaxSide) + " on a side";
        png_image_free(&image);
        return nullptr;
    }
    // The format must be set before PNG_IMAGE_SIZE, which depends on it: 2x3 pixels at four bytes
    // each need 24. It also makes libpng convert other colour types.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return nullptr;
    }
    return std::make_unique<Picture>(name, static_cast<int>(image.width), static_cast<int>(image.height), std::move(rgba));
}

}  // namespace uifw
