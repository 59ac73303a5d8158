#pragma once

#include <string>

struct sqlite3;

// A plain SQLite connection for tests that look at, or tamper with, a store file behind its back.
class StoreRawDatabase {
public:
    explicit StoreRawDatabase(const std::string& path);
    ~StoreRawDatabase();
    StoreRawDatabase(const StoreRawDatabase&) = delete;
    StoreRawDatabase& operator=(const StoreRawDatabase&) = delete;

    int Execute(const std::string& sql);  // SQLITE_OK or the error code
    // The first column of the first row as text; the error message when the query fails.
    std::string QueryText(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};
