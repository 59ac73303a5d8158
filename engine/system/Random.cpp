/*
 * Draws all its random values from one process-wide generator, seeded from the steady clock on
 * first use. Seed restarts it for a repeatable sequence; since every function takes its draws from
 * that same sequence, adding or reordering calls changes all later results under a fixed seed. The
 * state has no lock, so callers must not draw from several threads at once.
 */
#include "engine/system/Random.h"

#include <chrono>

namespace engine {
namespace {

// xoshiro256**: small, fast and the same sequence on every platform for a given seed.
struct Xoshiro256 {
    std::uint64_t s[4];

    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(std::uint64_t seed) {
        // SplitMix advances the seed in place, so the four words differ. Even seed 0 thus avoids
        // the all-zero state, which this generator could never leave.
        for (auto& word : s) word = SplitMix(seed);
    }
    // k must stay between 1 and 63, because k = 0 would shift by 64, which is undefined.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        // Computed from the state before the steps below change it.
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Xoshiro256& Generator() {
    static Xoshiro256 generator = [] {
        Xoshiro256 g{};
        g.Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return g;
    }();
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().Seed(seed); }

std::uint64_t Random::Next() { return Generator().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range uses up no draw, and returning here keeps span from being 0 in
    // the modulo below.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the distance between two ints may not fit an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value of the span equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 6, UINT64_MAX % 6 is 3, so the limit is UINT64_MAX - 3 and the four highest
    // draws are thrown away; a whole multiple of 6 remains.
    std::uint64_t draw;
    do draw = Next();
    while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

// The upper end can be returned, because Value reaches 1.
float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

std::array<std::uint8_t, 16> Random::Uuid() {
    std::array<std::uint8_t, 16> id{};
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    for (int i = 0; i < 8; ++i) {
        // Highest byte first: i = 0 shifts by 56 and i = 7 by 0.
        id[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        id[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // The mask keeps the low four random bits, so 0xAB becomes 0x4B.
    id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);  // version 4
    id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return id;
}

}  // namespace engine
