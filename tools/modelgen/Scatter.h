#pragma once

#include <cstdint>

namespace modelgen {

// The same scatter for the same seed on every machine and compiler: the generated files are
// checked byte for byte, so no library generator (whose sequence the standard leaves open).
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}

    // The next number in [0, 1).
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

}  // namespace modelgen
