/*
 * Builds repeatable noise from a hash: Lattice gives each integer point a fixed value for the
 * seed, At blends the four points around a position, and Fractal sums At at doubling cell counts.
 */
#include "tools/modelgen/TileNoise.h"

#include <cmath>

namespace modelgen {

// The mask keeps 24 bits, which a float holds exactly, so the result spans 0 to 1 inclusive.
float TileNoise::Lattice(int x, int y) const {
    std::uint32_t h = seed_ * 0x9e3779b9u ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu ^ static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float TileNoise::At(float u, float v, int cellsU, int cellsV) const {
    const float x = u * static_cast<float>(cellsU), y = v * static_cast<float>(cellsV);
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // Makes opposite edges share lattice points; the added n handles negatives: -1 with n 4 gives
    // 3. Cell counts must be above zero.
    const auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    const float tx = x - fx, ty = y - fy;
    // Smoothstep between the four corners: no creases along the cell edges.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Lattice(wrap(x0, cellsU), wrap(y0, cellsV)), b = Lattice(wrap(x0 + 1, cellsU), wrap(y0, cellsV));
    const float c = Lattice(wrap(x0, cellsU), wrap(y0 + 1, cellsV)), d = Lattice(wrap(x0 + 1, cellsU), wrap(y0 + 1, cellsV));
    const float top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

float TileNoise::Fractal(float u, float v, int cellsU, int cellsV, int octaves) const {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += At(u, v, cellsU << o, cellsV << o) * weight;
        total += weight;
        weight /= 2;
    }
    // Dividing by the summed weights (1.5 for two octaves) keeps the range 0..1; octaves must be
    // at least 1.
    return sum / total;
}

}  // namespace modelgen
