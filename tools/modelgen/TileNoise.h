#pragma once

#include <cstdint>

namespace modelgen {

// Smooth value noise that wraps: a texture made of it tiles without a seam. Positions are in
// texture units (0..1 across the picture); `cells` lattice cells span the picture.
class TileNoise {
public:
    explicit TileNoise(std::uint32_t seed) : seed_(seed) {}

    // 0..1, smooth between lattice points.
    float At(float u, float v, int cellsU, int cellsV) const;
    // Octaves of it, each twice as fine and half as strong; 0..1.
    float Fractal(float u, float v, int cellsU, int cellsV, int octaves) const;

private:
    float Lattice(int x, int y) const;

    std::uint32_t seed_;
};

}  // namespace modelgen
