// The key-value store against the cheapest possible SQLite doing the same work: the same table,
// the same pragmas, a prepared statement and nothing else. The ratio is the store's overhead.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/BenchFile.h"
#include "engine/prefs/KeyValueStore.h"

namespace {

// The loops take keys[i % kKeyCount], so iteration 64 is back at the first key: at most the first
// 64 writes insert a row, and the later ones update.
constexpr int kKeyCount = 64;

// Profile-like keys: a handful of counters rewritten over and over.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCount; ++i) keys.push_back("profile.stat." + std::to_string(i));
    return keys;
}

// The bare baseline: one connection, the store's pragmas and table, one prepared statement per use.
class BareSqlite {
public:
    explicit BareSqlite(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db_, 2000);
        ok_ = Exec("PRAGMA journal_mode = WAL") && Exec("PRAGMA synchronous = NORMAL") &&
              Exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
                   "WITHOUT ROWID") &&
              Prepare("INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      &upsert_) &&
              Prepare("SELECT kind, value FROM kv WHERE key = ?1", &select_);
    }
    // Statements go before the connection, because sqlite3_close refuses to close while one is
    // outstanding. Finalizing a null statement does nothing, so a constructor that stopped halfway
    // is covered.
    ~BareSqlite() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    bool Ok() const { return ok_; }
    const char* Error() const { return sqlite3_errmsg(db_); }

    bool Upsert(const std::string& key, int value) {
        // SQLITE_STATIC binds without copying, so the key must stay alive and unchanged until the
        // step is done.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, 1);  // the int kind
        sqlite3_bind_int(upsert_, 3, value);
        const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
        // Without the reset the next call could not bind new values to this statement.
        sqlite3_reset(upsert_);
        return done;
    }

    int Select(const std::string& key) {
        sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Result columns count from 0, so 1 is value, whereas the parameters above count from 1.
        // The value is read before the reset, which discards the row; -1 means no row or an error.
        const int value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 1) : -1;
        sqlite3_reset(select_);
        return value;
    }

private:
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Prepare(const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    bool ok_ = false;
};

void BM_StoreSetInt(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it.
    BenchFile file("store-set");
    auto store = engine::KeyValueStore::Open(file.Path());
    const std::vector<std::string> keys = Keys();
    int i = 0;
    for (auto _ : state) {
        // Writing i changes the value on every pass: the first key gets 0, then 64, then 128.
        store->SetInt(keys[i % kKeyCount], i);
        ++i;
    }
}
BENCHMARK(BM_StoreSetInt);

void BM_BareUpsert(benchmark::State& state) {
    BenchFile file("bare-set");
    BareSqlite bare(file.Path());
    if (!bare.Ok()) return state.SkipWithError(bare.Error());
    const std::vector<std::string> keys = Keys();
    int i = 0;
    for (auto _ : state) {
        if (!bare.Upsert(keys[i % kKeyCount], i)) return state.SkipWithError(bare.Error());
        ++i;
    }
}
BENCHMARK(BM_BareUpsert);

void BM_StoreGetInt(benchmark::State& state) {
    BenchFile file("store-get");
    auto store = engine::KeyValueStore::Open(file.Path());
    const std::vector<std::string> keys = Keys();
    // Filled before the timed loop, so the reads look up keys already written and the writes are
    // not measured.
    for (int k = 0; k < kKeyCount; ++k) store->SetInt(keys[k], k);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i % kKeyCount], -1));
        ++i;
    }
}
BENCHMARK(BM_StoreGetInt);

void BM_BareSelect(benchmark::State& state) {
    BenchFile file("bare-get");
    BareSqlite bare(file.Path());
    if (!bare.Ok()) return state.SkipWithError(bare.Error());
    const std::vector<std::string> keys = Keys();
    // The same keys and values as in BM_StoreGetInt, which keeps the two read times comparable.
    for (int k = 0; k < kKeyCount; ++k) bare.Upsert(keys[k], k);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.Select(keys[i % kKeyCount]));
        ++i;
    }
}
BENCHMARK(BM_BareSelect);

}  // namespace
