#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared SQLite statement kept open for reuse. Values are always bound, never spliced into
// the SQL. Bound text is not copied: it must stay alive until Reset().
class SqliteStatement {
public:
    // Preparing: Ok() says whether it worked; the error code and message are kept otherwise.
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    bool Ok() const { return statement_ != nullptr; }
    int PrepareCode() const { return prepareCode_; }

    // One use: bind (1-based), step, read columns, then Reset() to release locks and bindings.
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t value);
    int Step();  // SQLITE_ROW, SQLITE_DONE or an error code
    void Reset();

    // Columns of the current row (0-based).
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepareCode_ = 0;
};

}  // namespace engine
