/*
 * Rasterises filled shapes with smooth edges into a row-major buffer of four bytes a pixel, which
 * starts fully transparent. Disc, Ring, Box and Polygon each hand Paint an inside test and a
 * bounding box; Paint measures how much of each pixel is covered and Blend mixes the colour in.
 * Shapes land on top of what is already there, so the order of calls decides what shows.
 */
#include "tools/picturegen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace picturegen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

// Tests an n by n grid of points at the centres of a pixel's sub-squares; the share that falls
// inside is the coverage. Were n 4, 8 hits of 16 would give 0.5.
template <class Inside>
void Canvas::Paint(Inside inside, Point boundsMin, Point boundsMax, Colour colour) {
    constexpr int n = kSamplesPerSide;
    const int x0 = std::max(0, static_cast<int>(std::floor(boundsMin.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(boundsMin.y)));
    // The end is exclusive and the range is clipped to the canvas, so shapes may hang over its
    // edges. Bounds from 2.3 to 5.6 visit pixels 2 to 6.
    const int x1 = std::min(width_, static_cast<int>(std::ceil(boundsMax.x)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(boundsMax.y)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int covered = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const Point at{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / n,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / n};
                    covered += inside(at) ? 1 : 0;
                }
            if (covered > 0) Blend(x, y, colour, static_cast<float>(covered) / (n * n));
        }
}

void Canvas::Blend(int x, int y, Colour colour, float coverage) {
    std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    const float source = static_cast<float>(colour.a) / 255 * coverage;
    const float below = static_cast<float>(pixel[3]) / 255;
    const float out = source + below * (1 - source);
    // Nothing above and nothing below: leaving here avoids dividing by zero.
    if (out <= 0) return;
    const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        const float mixed = (static_cast<float>(channels[c]) * source + static_cast<float>(pixel[c]) * below * (1 - source)) / out;
        pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

// Replaces the pixel, alpha included, without blending. The caller must keep x and y inside the
// canvas.
void Canvas::Set(int x, int y, Colour colour) {
    std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = colour.a;
}

// A negative inner radius switches off the ring's hole test.
void Canvas::Disc(Point centre, float radius, Colour colour) { Ring(centre, radius, -1, colour); }

void Canvas::Ring(Point centre, float outer, float inner, Colour colour) {
    Paint(
        [&](Point p) {
            const float dx = p.x - centre.x, dy = p.y - centre.y;
            const float squared = dx * dx + dy * dy;
            return squared <= outer * outer && (inner < 0 || squared >= inner * inner);
        },
        {centre.x - outer, centre.y - outer}, {centre.x + outer, centre.y + outer}, colour);
}

void Canvas::Box(Point topLeft, Point bottomRight, float cornerRadius, Colour colour) {
    Paint(
        [&](Point p) {
            if (p.x < topLeft.x || p.x > bottomRight.x || p.y < topLeft.y || p.y > bottomRight.y) return false;
            // Inside the box: only the corners, beyond their quarter circles, are left out.
            const float cx = std::clamp(p.x, topLeft.x + cornerRadius, bottomRight.x - cornerRadius);
            // Distance is taken to the nearest point of the box shrunk by the radius. With a
            // corner at 0,0 and radius 3, point 1,1 clamps to 3,3 and stays (8 <= 9), while
            // 0.5,0.5 is cut (12.5). The radius must not exceed half the shorter side, or the
            // clamp's limits cross.
            const float cy = std::clamp(p.y, topLeft.y + cornerRadius, bottomRight.y - cornerRadius);
            const float dx = p.x - cx, dy = p.y - cy;
            return dx * dx + dy * dy <= cornerRadius * cornerRadius;
        },
        topLeft, bottomRight, colour);
}

// Needs at least one corner; the last joins back to the first.
void Canvas::Polygon(const std::vector<Point>& corners, Colour colour) {
    Point low = corners.front(), high = corners.front();
    for (const Point corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    Paint(
        [&](Point p) {
            // Even-odd rule: a ray to the right crosses the edges an odd number of times.
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[i], b = corners[j];
                // Ends level with each other fail the first test, so the division never meets a
                // zero height.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        },
        low, high, colour);
}

}  // namespace picturegen
