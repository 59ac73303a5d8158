/*
 * Every shape is a test of whether a point lies inside it, handed to Paint, which samples each
 * pixel of the canvas and passes the covered share to Blend. Blend lays the colour over what the
 * pixel already holds, so the order of the calls decides what is on top. Shapes may reach past the
 * edges, because only the canvas's own pixels are visited.
 */
#include "tools/picturegen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace picturegen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

template <class Inside>
void Canvas::Paint(Inside inside, Colour colour) {
    constexpr int n = kSamplesPerSide;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            int covered = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // Samples sit at the middle of their cells, at 0.125, 0.375, 0.625 and 0.875
                    // of a pixel; 8 of 16 inside give a coverage of 0.5.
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
    // A fully transparent colour over an empty pixel would otherwise divide by zero below.
    if (out <= 0) return;
    const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        // Dividing by the resulting alpha keeps it straight: an opaque colour at half coverage
        // over an empty pixel keeps its channels whole and gets alpha 128.
        const float mixed = (static_cast<float>(channels[c]) * source + static_cast<float>(pixel[c]) * below * (1 - source)) / out;
        pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

// A negative inner radius turns the hole off; 0 would still drop a sample exactly at the centre.
void Canvas::Disc(Point centre, float radius, Colour colour) { Ring(centre, radius, -1, colour); }

void Canvas::Ring(Point centre, float outer, float inner, Colour colour) {
    Paint(
        [&](Point p) {
            const float dx = p.x - centre.x, dy = p.y - centre.y;
            const float squared = dx * dx + dy * dy;
            return squared <= outer * outer && (inner < 0 || squared >= inner * inner);
        },
        colour);
}

void Canvas::Box(Point topLeft, Point bottomRight, float cornerRadius, Colour colour) {
    Paint(
        [&](Point p) {
            if (p.x < topLeft.x || p.x > bottomRight.x || p.y < topLeft.y || p.y > bottomRight.y) return false;
            // Inside the box: only the corners, beyond their quarter circles, are left out.
            const float cx = std::clamp(p.x, topLeft.x + cornerRadius, bottomRight.x - cornerRadius);
            // Clamping to the box shrunk by the radius leaves a point beside a straight side at
            // most one radius away, so only the corners can fail. The radius may be at most half
            // the shorter side, or the clamp's bounds would cross.
            const float cy = std::clamp(p.y, topLeft.y + cornerRadius, bottomRight.y - cornerRadius);
            const float dx = p.x - cx, dy = p.y - cy;
            return dx * dx + dy * dy <= cornerRadius * cornerRadius;
        },
        colour);
}

void Canvas::Polygon(const std::vector<Point>& corners, Colour colour) {
    Paint(
        [&](Point p) {
            // Even-odd rule: a ray to the right crosses the edges an odd number of times.
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[i], b = corners[j];
                // Only an edge with its ends on different sides of p.y counts, so a level edge is
                // passed over and the division never meets zero.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        },
        colour);
}

}  // namespace picturegen
