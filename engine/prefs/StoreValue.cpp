/*
 * Maps between stored rows and the two-way variant: the kind column and the SQLite type of the
 * value must agree before a value is made.
 */
#include "engine/prefs/StoreValue.h"

#include <sqlite3.h>

#include <limits>

#include "engine/prefs/SqliteStatement.h"

namespace engine {

StoreKind KindOf(const StoreValue& value) {
    return std::holds_alternative<int>(value) ? StoreKind::Int : StoreKind::String;
}

std::optional<StoreValue> DecodeRow(const SqliteStatement& row, int kindColumn, int valueColumn) {
    const std::int64_t kind = row.ColumnInt(kindColumn);
    const int type = row.ColumnType(valueColumn);
    if (row.ColumnType(kindColumn) != SQLITE_INTEGER) return std::nullopt;
    if (kind == static_cast<std::int64_t>(StoreKind::String) && type == SQLITE_TEXT) return row.ColumnText(valueColumn);
    if (kind != static_cast<std::int64_t>(StoreKind::Int) || type != SQLITE_INTEGER) return std::nullopt;
    // Range-checked while still 64 bits wide: 2147483648 is refused here, where a plain cast to a
    // 32-bit int would turn it into -2147483648.
    const std::int64_t number = row.ColumnInt(valueColumn);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace engine
