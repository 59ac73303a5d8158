/*
 * Turns the engine's random numbers into weighted picks and shuffled position lists. DrawBelow
 * supplies unbiased bounded draws for the weighted pick, while RandomOrder sorts positions by
 * random keys.
 */
#include "game/util/Extensions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "engine/system/Random.h"

namespace Misc {
namespace {

// Uniform in [0, bound), bound > 0; rejection keeps every value equally likely.
std::uint64_t DrawBelow(std::uint64_t bound) {
    // The largest multiple of bound that fits. For bound 10, UINT64_MAX ends in 5, so the top six
    // values are redrawn; keeping them would favour 0 to 5.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t draw;
    do draw = engine::Random::Next();
    while (draw >= limit);
    return draw % bound;
}

std::int64_t Counted(int weight) { return std::max(weight, 0); }

}  // namespace

int Extensions::RandomIndexByWeight(const std::vector<int>& weights) {
    std::int64_t total = 0;
    for (const int weight : weights) total += Counted(weight);
    if (total <= 0) return -1;
    const auto drawn = static_cast<std::int64_t>(DrawBelow(static_cast<std::uint64_t>(total)));
    std::int64_t runningSum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        runningSum += Counted(weights[i]);
        // With weights {2, 0, 3}, draws 0 and 1 give index 0 and draws 2 to 4 give index 2.
        if (drawn < runningSum) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::size_t> Extensions::RandomOrder(std::size_t count) {
    std::vector<std::array<std::uint8_t, 16>> keys(count);
    for (auto& key : keys) key = engine::Random::Uuid();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace Misc
