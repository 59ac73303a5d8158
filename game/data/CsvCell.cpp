/*
 * Converts table cells to numbers with std::from_chars, which ignores the locale. Both public
 * parsers share ParseWhole, which trims blanks, drops a plus sign and insists that the whole
 * remainder is a number.
 */
#include "game/data/CsvCell.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game {
namespace {

std::string_view TrimBlanks(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = cell.find_last_not_of(" \t");
    return cell.substr(first, last - first + 1);
}

// std::from_chars takes "-" but not "+"; a "+" followed by another sign stays and fails.
std::string_view DropPlusSign(std::string_view number) {
    // "+7" becomes "7", while "+-7" and a lone "+" stay as they are and fail to parse.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
    return number;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view cell) {
    const std::string_view number = DropPlusSign(TrimBlanks(cell));
    Number value{};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Without the end check "12x" would pass as 12.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseFloatCell(std::string_view cell) {
    const std::optional<float> value = ParseWhole<float>(cell);
    // std::from_chars also accepts texts such as "inf" and "nan", which must not reach the tables.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> ParseIntCell(std::string_view cell) { return ParseWhole<int>(cell); }

}  // namespace game
