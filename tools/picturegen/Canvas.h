#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace picturegen {

// A colour with straight (not premultiplied) alpha, each channel 0..255.
struct Colour {
    std::uint8_t r, g, b, a = 255;
};

struct Point {
    float x, y;  // pixels from the top left
};

// An RGBA picture, top row first, that shapes are painted onto with smooth edges: each pixel
// is sampled on a fixed grid, so the same shapes always give the same bytes.
class Canvas {
public:
    Canvas(int width, int height);  // transparent

    // Shapes, painted over what is there
    void Disc(Point centre, float radius, Colour colour);
    void Ring(Point centre, float outer, float inner, Colour colour);
    void Box(Point topLeft, Point bottomRight, float cornerRadius, Colour colour);
    void Polygon(const std::vector<Point>& corners, Colour colour);  // any simple polygon

    // One pixel, replaced (a texture computed pixel by pixel)
    void Set(int x, int y, Colour colour);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    static constexpr int kSamplesPerSide = 4;

private:
    // Only the pixels that the shape's bounds touch are sampled: the rest could not be covered.
    template <class Inside>
    void Paint(Inside inside, Point boundsMin, Point boundsMax, Colour colour);
    void Blend(int x, int y, Colour colour, float coverage);

    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace picturegen
