/*
 * Computes the 95 % Wilson score interval of a success rate in closed form.
 */
#include "app/headless/autoplay/RateInterval.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kZ95 = 1.959963984540054;
}  // namespace

RateInterval RateInterval::Wilson(int successes, int trials) {
    if (trials <= 0) return {};
    const double n = trials;
    const double p = std::clamp(successes / n, 0.0, 1.0);
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // 800 wins in 800 trials give about 0.995 to 1; the clamps absorb rounding.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}
