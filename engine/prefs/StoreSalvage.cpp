#include "engine/prefs/StoreSalvage.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {
namespace {

constexpr std::string_view kForward = "SELECT key, kind, value FROM kv ORDER BY key";
constexpr std::string_view kBackward = "SELECT key, kind, value FROM kv ORDER BY key DESC";
constexpr std::string_view kCount = "SELECT count(*) FROM kv";

Database OpenForReading(const std::string& path) {
    Database db;
    if (OpenDatabase(path, Access::ReadOnly, db) != SQLITE_OK && OpenDatabase(path, Access::Immutable, db) != SQLITE_OK)
        return nullptr;
    // Damaged pages are refused as they are read instead of being half trusted, and a file shorter
    // than its header says is read as far as it goes (the connection cannot write either way).
    sqlite3_exec(db.get(), "PRAGMA cell_size_check = ON; PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    return db;
}

}  // namespace

StoreSalvage StoreSalvage::Read(const std::string& path) {
    StoreSalvage salvage;
    const Database db = OpenForReading(path);
    if (!db) {
        salvage.lostCountKnown_ = false;
        return salvage;
    }
    std::size_t malformed = 0;
    // Scans until the end, a page it cannot read, or (going back) the keys already taken.
    const auto scan = [&](std::string_view sql, const std::string* stopAt) {
        SqliteStatement rows(db.get(), sql);
        if (!rows.Ok()) return false;
        int rc = rows.Step();
        for (; rc == SQLITE_ROW; rc = rows.Step()) {
            std::string key = rows.ColumnText(0);
            if (stopAt && key <= *stopAt) return true;
            if (std::optional<StoreValue> value = DecodeRow(rows, 1, 2))
                salvage.records_.emplace_back(std::move(key), std::move(*value));
            else
                ++malformed;
        }
        return rc == SQLITE_DONE;
    };
    if (!scan(kForward, nullptr)) {
        const std::size_t forward = salvage.records_.size();
        const std::string lastForward = forward ? salvage.records_.back().first : std::string();
        scan(kBackward, forward ? &lastForward : nullptr);
    }

    salvage.lost_ = malformed;
    SqliteStatement count(db.get(), kCount);
    if (count.Ok() && count.Step() == SQLITE_ROW) {
        const auto total = static_cast<std::size_t>(count.ColumnInt(0));
        if (total > salvage.records_.size()) salvage.lost_ = total - salvage.records_.size();
    } else {
        salvage.lostCountKnown_ = false;
    }
    return salvage;
}

std::string StoreSalvage::Summary() const {
    const std::string saved = "saved " + std::to_string(records_.size()) + " values, lost ";
    if (lostCountKnown_) return saved + std::to_string(lost_);
    const std::string unreadable = "those on the pages that cannot be read";
    return saved + (lost_ ? std::to_string(lost_) + " malformed ones and " : "") + unreadable;
}

}  // namespace engine
