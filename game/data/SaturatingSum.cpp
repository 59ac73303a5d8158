/*
 * Adds in 64 bits and brings the result back to an int, stopping at the nearer end when it does
 * not fit.
 */
#include "game/data/SaturatingSum.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/system/Log.h"

int SaturatingSum(int value, int change, std::string_view what) {
    // One operand is widened before the addition, so the sum itself cannot overflow: 2147483647 +
    // 1 is 2147483648 here and is returned as 2147483647.
    const std::int64_t exact = std::int64_t{value} + change;
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    if (exact >= kLowest && exact <= kHighest) return static_cast<int>(exact);
    const int stopped = static_cast<int>(exact < kLowest ? kLowest : kHighest);
    engine::Log::Warning(std::string(what) + ": " + std::to_string(value) + (change < 0 ? " - " : " + ") +
                         std::to_string(change < 0 ? -std::int64_t{change} : std::int64_t{change}) +
                         " is beyond the whole numbers kept; it stops at " + std::to_string(stopped));
    return stopped;
}
