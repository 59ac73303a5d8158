#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The shared random generator. Unseeded runs start from the clock; tests and the headless
// runner seed it so that every run of a script is the same.
class Random {
public:
    // Seeding
    static void Seed(std::uint64_t seed);

    // Draws
    static int Range(int minInclusive, int maxExclusive);     // minInclusive when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float Value();                                       // [0, 1]
    static std::uint64_t Next();                                // 64 raw bits
    static std::array<std::uint8_t, 16> Uuid();                 // a version-4 identifier
};

}  // namespace engine
