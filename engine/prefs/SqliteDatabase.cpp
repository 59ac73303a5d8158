/*
 * Opens SQLite connections in one of three modes and hands each over in an owning pointer, whose
 * deleter closes it.
 */
#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdio>

namespace engine {
namespace {

// A file name as a URI path: everything but plain characters is percent-encoded, so a '?', '#'
// or '%' in the name can never add URI parameters of its own.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // Through unsigned char a byte such as 0xC3 prints as %C3; a negative char would widen to
        // FFFFFFC3.
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri;
}

}  // namespace

// SQLite refuses to close a connection that still has unfinalized statements, so statements must
// be destroyed before their Database.
void CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }

int OpenDatabase(const std::string& path, Access access, Database& db) {
    sqlite3* raw = nullptr;
    int opened = SQLITE_OK;
    switch (access) {
        case Access::ReadWrite:
            opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            break;
        case Access::ReadOnly:
            opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
            break;
        case Access::Immutable:
            opened = sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &raw,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            break;
    }
    // Taken over before the code is looked at, because a failed open can still give a handle,
    // which holds the message and has to be closed. A connection `db` held before is closed here.
    db.reset(raw);
    return opened;
}

std::string ErrorOf(const Database& db) { return db ? sqlite3_errmsg(db.get()) : "out of memory"; }

}  // namespace engine
