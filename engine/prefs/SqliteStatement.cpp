/*
 * Wraps one sqlite3_stmt as a move-only owner: the constructor prepares it, Bind, Step and the
 * column readers use it, Reset makes it ready for the next use, and the destructor finalizes it.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    prepareCode_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement_, nullptr);
    if (prepareCode_ != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// The source is left with a null statement, which sqlite3_finalize accepts as a no-op, so its
// destructor does no harm to the moved one.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), prepareCode_(other.prepareCode_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
        prepareCode_ = other.prepareCode_;
    }
    return *this;
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // A view of an empty string may have no data pointer, and SQLite reads null as SQL NULL.
    static constexpr char kEmpty[] = "";
    const char* data = text.empty() ? kEmpty : text.data();
    // SQLITE_STATIC makes SQLite keep the pointer and copy nothing; the static empty string above
    // meets that lifetime too.
    sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
    // A reset alone keeps the bindings, and with them pointers into the caller's text, so they are
    // cleared as well.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked after the text: the size then counts the UTF-8 bytes just returned, embedded zeros
    // included.
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace engine
