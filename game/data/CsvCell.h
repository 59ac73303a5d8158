#pragma once

#include <optional>
#include <string_view>

namespace game {

// Cell conversion for the tables, the same in every locale. Blanks (spaces, tabs) around the
// number are allowed, and so is one leading "+" or "-"; anything else in the cell makes it
// not a number.

// A decimal number, with an optional exponent ("2.5", "-.5", "1e3"). Not a number: nullopt,
// and so are NaN, infinities and values out of a float's range, too large or too small ("1e-50").
std::optional<float> ParseFloatCell(std::string_view cell);

// A decimal 32-bit integer ("42", "+7", "-0012"). Not an integer or out of range: nullopt.
std::optional<int> ParseIntCell(std::string_view cell);

}  // namespace game
