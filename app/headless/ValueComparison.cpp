/*
 * Decides whether an actual value stands in a given relation to an expected one. Comparing first
 * tries both sides as numbers, then requires the same type and allows equality only. A pairing
 * without a meaning gets an outcome of its own, apart from a plain failure. One operator table
 * serves both parsing and printing.
 */
#include "app/headless/ValueComparison.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, CompareOp>, 7> kOps = {{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterEqual},
    {"~=", CompareOp::About},
}};

// A bool yields no number, so true is never equal to 1. Both int and float widen to double without
// loss, so int 3 equals float 3.0.
std::optional<double> AsNumber(const engine::InspectValue& value) {
    if (const int* n = std::get_if<int>(&value)) return *n;
    if (const float* f = std::get_if<float>(&value)) return *f;
    return std::nullopt;
}

bool CompareNumbers(double actual, CompareOp op, double expected) {
    switch (op) {
        case CompareOp::Equal: return actual == expected;
        case CompareOp::NotEqual: return actual != expected;
        case CompareOp::Less: return actual < expected;
        case CompareOp::LessEqual: return actual <= expected;
        case CompareOp::Greater: return actual > expected;
        case CompareOp::GreaterEqual: return actual >= expected;
        // The tolerance is absolute, whatever the size of the numbers: 0.50005 is about 0.5, while
        // 0.5002 is not.
        case CompareOp::About: return std::fabs(actual - expected) <= ValueComparison::kAboutTolerance;
    }
    return false;
}

// Bools and strings: only equality means something.
template <class T>
ValueComparison::Outcome CompareEquality(const T& actual, CompareOp op, const T& expected) {
    using Outcome = ValueComparison::Outcome;
    if (op == CompareOp::Equal) return actual == expected ? Outcome::Holds : Outcome::Fails;
    if (op == CompareOp::NotEqual) return actual != expected ? Outcome::Holds : Outcome::Fails;
    // An ordering or "~=" on bools or strings ends here, so a script's mistake can be told from a
    // value that differs.
    return Outcome::Incomparable;
}

}  // namespace

std::optional<CompareOp> ValueComparison::ParseOp(std::string_view text) {
    for (const auto& [spelling, op] : kOps)
        if (spelling == text) return op;
    return std::nullopt;
}

std::string_view ValueComparison::Spelling(CompareOp op) {
    for (const auto& [spelling, known] : kOps)
        if (known == op) return spelling;
    return "?";
}

bool ValueComparison::NeedsNumbers(CompareOp op) { return op != CompareOp::Equal && op != CompareOp::NotEqual; }

ValueComparison::Outcome ValueComparison::Compare(const engine::InspectValue& actual, CompareOp op,
                                                  const engine::InspectValue& expected) {
    const auto actualNumber = AsNumber(actual);
    const auto expectedNumber = AsNumber(expected);
    if (actualNumber && expectedNumber)
        return CompareNumbers(*actualNumber, op, *expectedNumber) ? Outcome::Holds : Outcome::Fails;
    // Past this line both sides hold the same non-numeric type, which the std::get calls below
    // rely on, as they throw on another type. A number against a string stops here.
    if (actualNumber || expectedNumber || actual.index() != expected.index()) return Outcome::Incomparable;
    if (const bool* b = std::get_if<bool>(&actual)) return CompareEquality(*b, op, std::get<bool>(expected));
    return CompareEquality(std::get<std::string>(actual), op, std::get<std::string>(expected));
}
