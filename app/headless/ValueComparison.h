#pragma once

#include <optional>
#include <string_view>

#include "engine/inspect/Inspector.h"

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, About };

// How a script's expected value is held against the actual one: numbers as numbers (an int
// against a float is fine), "~=" within kAboutTolerance, strings and bools by equality only.
class ValueComparison {
public:
    static constexpr double kAboutTolerance = 1e-4;

    // Operators
    static std::optional<CompareOp> ParseOp(std::string_view text);  // "==", "!=", "<", "<=", ">", ">=", "~="
    static std::string_view Spelling(CompareOp op);
    static bool NeedsNumbers(CompareOp op);  // every operator but == and !=

    // Comparing
    enum class Outcome { Holds, Fails, Incomparable };
    static Outcome Compare(const engine::InspectValue& actual, CompareOp op, const engine::InspectValue& expected);
};
