#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class SqliteStatement;

// One value of the store: the two kinds it keeps.
using StoreValue = std::variant<int, std::string>;

// The kind column of a stored row: which of the two the row holds.
enum class StoreKind : std::int64_t { Int = 1, String = 2 };

StoreKind KindOf(const StoreValue& value);

// The value of the current row of `row` from its kind and value columns; none when the row is
// malformed (an unknown kind, a value of the wrong type, an int beyond int range).
std::optional<StoreValue> DecodeRow(const SqliteStatement& row, int kindColumn, int valueColumn);

}  // namespace engine
