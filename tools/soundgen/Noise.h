#pragma once

#include <cstdint>

namespace soundgen {

// White noise from a seed: the same seed gives the same samples on every machine, which the
// standard distributions do not promise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}

    double Next();  // in [-1, 1)

private:
    std::uint32_t state_;
};

}  // namespace soundgen
