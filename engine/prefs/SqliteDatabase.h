#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace engine {

struct CloseDatabase {
    void operator()(sqlite3* db) const;
};
// A SQLite connection, closed when it goes away.
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// How a store file is opened. Immutable is for a file that cannot even get the shared-memory
// index beside it (a read-only folder): SQLite then reads the main file alone, without locks.
enum class Access { ReadWrite, ReadOnly, Immutable };

// Opens `path` (never created unless read-write). Returns the SQLite code; `db` is set even on
// failure when SQLite got far enough to say why.
int OpenDatabase(const std::string& path, Access access, Database& db);

// The message of the connection's last failure.
std::string ErrorOf(const Database& db);

}  // namespace engine
