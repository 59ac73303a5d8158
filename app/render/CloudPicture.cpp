/*
 * Makes a grey value-noise picture: a hash gives each lattice cell a fixed value, SmoothNoise
 * blends the four around a point, and Make adds up octaves, each twice as fine and half as strong.
 * Each octave wraps at its own number of cells, so opposite edges meet. With no random generator
 * involved, the picture depends on `size` alone.
 */
#include "app/render/CloudPicture.h"

#include <cmath>
#include <cstdint>

namespace {

// A lattice value in [0, 1) at a cell, wrapped at `period` cells so the picture tiles.
float LatticeValue(int x, int y, int period) {
    // The second `%` brings negative cells into range: with a period of 4, cell -1 becomes 3 and
    // cell 4 becomes 0.
    std::uint32_t h = static_cast<std::uint32_t>(((x % period) + period) % period) * 73856093u ^
                      static_cast<std::uint32_t>(((y % period) + period) % period) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

float SmoothNoise(float x, float y, int period) {
    const int cellX = static_cast<int>(std::floor(x)), cellY = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(cellX), fy = y - static_cast<float>(cellY);
    // Easing flattens the slope at the cell borders, so no creases show there: 0.25 becomes about
    // 0.156, while 0, 0.5 and 1 stay.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float top = LatticeValue(cellX, cellY, period) * (1 - fx) + LatticeValue(cellX + 1, cellY, period) * fx;
    const float bottom = LatticeValue(cellX, cellY + 1, period) * (1 - fx) + LatticeValue(cellX + 1, cellY + 1, period) * fx;
    return top * (1 - fy) + bottom * fy;
}

}  // namespace

std::vector<std::uint8_t> CloudPicture::Make(int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    constexpr int kOctaves = 4;
    constexpr int kCells = 4;  // of the first octave across the picture
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float value = 0, weight = 0.5f, total = 0;
            for (int octave = 0; octave < kOctaves; ++octave) {
                // 4, 8, 16 and 32 cells. At size 256 the first octave moves 1/64 of a cell per
                // pixel, so pixel 256 would be cell 4, which wraps to 0.
                const int cells = kCells << octave;
                const float scale = static_cast<float>(cells) / static_cast<float>(size);
                value += SmoothNoise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, cells) * weight;
                total += weight;
                weight *= 0.5f;
            }
            // The weights add up to 0.9375, so dividing by their total brings the value back to
            // the full 0 to 1 before it becomes a byte.
            const auto byte = static_cast<std::uint8_t>(std::lround(value / total * 255));
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            rgba[at] = rgba[at + 1] = rgba[at + 2] = byte;
            rgba[at + 3] = 255;
        }
    return rgba;
}
