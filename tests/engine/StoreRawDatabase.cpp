/*
 * Holds one SQLite connection from constructor to destructor, creating the file if it is absent,
 * and runs SQL on it directly.
 */
#include "StoreRawDatabase.h"

#include <sqlite3.h>

StoreRawDatabase::StoreRawDatabase(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

StoreRawDatabase::~StoreRawDatabase() { sqlite3_close(db_); }

int StoreRawDatabase::Execute(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string StoreRawDatabase::QueryText(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // The text is null for an SQL NULL, which a std::string cannot be built from. It belongs
        // to the statement, so it is copied before finalize.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = text ? text : "";
    } else if (rc != SQLITE_DONE) {
        result = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return result;
}
