#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An RGBA picture, top row first, read from and written to PNG files.
class PngImage {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    PngImage(int width, int height);  // transparent black

    // Files; none or false with the reason when the file cannot be read or written.
    static std::optional<PngImage> Read(const std::string& path, std::string& error);
    bool Write(const std::string& path, std::string& error) const;
    // A PNG file's bytes already read; `name` names it in the error.
    static std::optional<PngImage> Decode(const std::string& bytes, const std::string& name, std::string& error);

    // Pixels (x from the left, y from the top)
    int width() const { return width_; }
    int height() const { return height_; }
    Pixel At(int x, int y) const;         // outside the picture: transparent black
    void Set(int x, int y, Pixel pixel);  // outside the picture: nothing
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};
