/*
 * Runs a chain of field checks and keeps the first fault as text; once one is set, later checks
 * leave it alone.
 */
#include "game/data/RecordCheck.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace {

// In the shortest form that reads back the same ("1000", "-5", "2.5").
template <class Number>
std::string RecordNumberText(Number value) {
    // NaN gets here because it fails every range test.
    if constexpr (std::is_floating_point_v<Number>)
        if (std::isnan(value)) return "not a number";
    // Enough for any value used here: the longest long long takes 20 characters.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

template <class Number>
std::string RecordRangeFault(std::string_view field, Number value, Number low, Number high) {
    // Both ends are allowed. Asking for inside, not outside, makes NaN a fault, as its comparisons
    // are all false. A 5 against 0 to 3 reads "5 is outside 0 to 3".
    if (value >= low && value <= high) return {};
    return std::string(field) + ": " + RecordNumberText(value) + " is outside " + RecordNumberText(low) + " to " +
           RecordNumberText(high);
}

}  // namespace

RecordCheck& RecordCheck::Whole(std::string_view field, long long value, long long low, long long high) {
    if (fault_.empty()) fault_ = RecordRangeFault(field, value, low, high);
    return *this;
}

RecordCheck& RecordCheck::Float(std::string_view field, float value, float low, float high) {
    if (fault_.empty()) fault_ = RecordRangeFault(field, value, low, high);
    return *this;
}

RecordCheck& RecordCheck::Rule(bool holds, std::string_view field, std::string_view message) {
    if (fault_.empty() && !holds) fault_ = std::string(field) + ": " + std::string(message);
    return *this;
}
