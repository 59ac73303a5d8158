#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <system_error>

#include "engine/store/SqliteStatement.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMs = 2000;

// The kind column: which of the two value types the row holds.
enum Kind : std::int64_t { kIntKind = 1, kStringKind = 2 };

// WITHOUT ROWID: the key is the only index, so a lookup or upsert touches a single b-tree.
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr std::string_view kSelect = "SELECT kind, value FROM kv WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr std::string_view kDelete = "DELETE FROM kv WHERE key = ?1";

// Files SQLite keeps next to the database. They move with it: a stale journal left beside the
// fresh store would be replayed into it.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// How far bringing up a store on one file got.
enum class Outcome { Ready, Damaged, Unusable };

struct Attempt {
    Outcome outcome = Outcome::Ready;
    std::string reason;
};

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Attempt Failed(int code, std::string reason) {
    return {IsDamageCode(code) ? Outcome::Damaged : Outcome::Unusable, std::move(reason)};
}

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted.append(1, '\'').append(key).append(1, '\'');
    return quoted;
}

// The integrity check reports one problem per line under a "*** in database main ***" banner;
// the first problem is enough to keep the log line a single line.
std::string FirstProblem(const std::string& verdict) {
    std::size_t start = 0;
    while (start < verdict.size()) {
        const std::size_t end = std::min(verdict.find('\n', start), verdict.size());
        const std::string_view line(verdict.data() + start, end - start);
        if (!line.empty() && !line.starts_with("***")) return std::string(line);
        start = end + 1;
    }
    return verdict;
}

std::string FreeDamagedName(const std::string& path) {
    const std::string base = path + ".damaged-" + LocalTimestamp();
    std::string candidate = base;
    std::error_code unused;
    for (int n = 2; std::filesystem::exists(candidate, unused); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Renames the store and its companion files out of the way; the new name, or nothing with `error` set.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    const std::string aside = FreeDamagedName(path);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    for (std::string_view suffix : kCompanionSuffixes) {
        const std::string companion = path + std::string(suffix);
        if (!std::filesystem::exists(companion, code)) continue;
        std::filesystem::rename(companion, aside + std::string(suffix), code);
        if (code) {
            error = companion + ": " + code.message();
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string path;
    Database db;  // declared before the statements: they are finalized first
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement remove;

    Attempt Connect(const std::string& file);
    void Abandon();
    void Disconnect();

    // Positions `select` on the row of `key`; false when there is none or the read failed.
    bool Seek(std::string_view key);
    // Whether the row under `select` is a well-formed value of kind `wanted`; malformed rows are logged.
    bool RowHolds(Kind wanted, std::string_view key);
    void FinishWrite(SqliteStatement& statement, std::string_view action, std::string_view key);

private:
    int Execute(std::string_view sql);
    Attempt CheckIntegrity();
    void UseWriteAheadLog();
    Attempt PrepareStatements();
    std::string LastError() const { return sqlite3_errmsg(db.get()); }
};

Attempt KeyValueStore::Impl::Connect(const std::string& file) {
    Disconnect();
    path = file;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (opened != SQLITE_OK) return Failed(opened, raw ? LastError() : "out of memory");
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    // Checked before the journal mode changes the header, so a damaged or foreign file is set
    // aside exactly as it was found. Creating the table only ever writes to a file that lacks it.
    if (Attempt integrity = CheckIntegrity(); integrity.outcome != Outcome::Ready) return integrity;
    // SQLite quietly opens a write-protected file read-only; every set would then be lost.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return {Outcome::Unusable, "the file is read-only"};
    if (const int rc = Execute(kCreateTable); rc != SQLITE_OK) {
        // A database whose schema already claims the name is somebody else's file.
        if (rc == SQLITE_ERROR) return {Outcome::Damaged, "not a store: " + LastError()};
        return Failed(rc, LastError());
    }
    if (Attempt prepared = PrepareStatements(); prepared.outcome != Outcome::Ready) return prepared;
    UseWriteAheadLog();
    // In WAL mode NORMAL syncs only at checkpoints: a commit is in the OS once the step returns,
    // which is what surviving a killed process needs, without an fsync on every set.
    if (const int rc = Execute("PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return Failed(rc, LastError());
    return {};
}

void KeyValueStore::Impl::Abandon() {
    // The last connection to close folds the log into the file and deletes it; a damaged store
    // keeps both as they were, for whoever looks at it later.
    if (db) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Disconnect();
}

void KeyValueStore::Impl::Disconnect() {
    select = {};
    upsert = {};
    remove = {};
    db.reset();
}

int KeyValueStore::Impl::Execute(std::string_view sql) {
    SqliteStatement statement(db.get(), sql);
    if (!statement.Ok()) return statement.PrepareCode();
    int rc = statement.Step();
    while (rc == SQLITE_ROW) rc = statement.Step();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt KeyValueStore::Impl::CheckIntegrity() {
    SqliteStatement check(db.get(), "PRAGMA quick_check");
    if (!check.Ok()) return Failed(check.PrepareCode(), LastError());
    const int rc = check.Step();
    if (rc != SQLITE_ROW) return Failed(rc, LastError());
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") return {Outcome::Damaged, "integrity check: " + FirstProblem(verdict)};
    return {};
}

void KeyValueStore::Impl::UseWriteAheadLog() {
    SqliteStatement mode(db.get(), "PRAGMA journal_mode = WAL");
    const std::string result = mode.Ok() && mode.Step() == SQLITE_ROW ? mode.ColumnText(0) : LastError();
    // An in-memory database has no journal to speak of.
    if (result != "wal" && path != kMemoryPath)
        Log::Warning("store " + path + ": write-ahead log unavailable (" + result + "), using the rollback journal");
}

Attempt KeyValueStore::Impl::PrepareStatements() {
    select = SqliteStatement(db.get(), kSelect);
    upsert = SqliteStatement(db.get(), kUpsert);
    remove = SqliteStatement(db.get(), kDelete);
    for (const SqliteStatement* statement : {&select, &upsert, &remove}) {
        if (statement->Ok()) continue;
        // Our table exists but lacks our columns: a file of some other program.
        if (statement->PrepareCode() == SQLITE_ERROR) return {Outcome::Damaged, "not a store: " + LastError()};
        return Failed(statement->PrepareCode(), LastError());
    }
    return {};
}

bool KeyValueStore::Impl::Seek(std::string_view key) {
    select.Bind(1, key);
    const int rc = select.Step();
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Log::Error("store " + path + ": cannot read key " + Quoted(key) + ": " + LastError());
    return false;
}

bool KeyValueStore::Impl::RowHolds(Kind wanted, std::string_view key) {
    const std::int64_t kind = select.ColumnInt(0);
    const int type = select.ColumnType(1);
    const bool wellFormed = (kind == kIntKind && type == SQLITE_INTEGER) || (kind == kStringKind && type == SQLITE_TEXT);
    if (!wellFormed) {
        Log::Warning("store " + path + ": malformed record for key " + Quoted(key) + ", using the default");
        return false;
    }
    return kind == wanted;
}

void KeyValueStore::Impl::FinishWrite(SqliteStatement& statement, std::string_view action, std::string_view key) {
    const int rc = statement.Step();
    if (rc != SQLITE_DONE)
        Log::Error("store " + path + ": cannot " + std::string(action) + " key " + Quoted(key) + ": " + LastError());
    statement.Reset();
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    Attempt attempt = impl->Connect(path);
    if (attempt.outcome == Outcome::Damaged) {
        impl->Abandon();
        std::string moveError;
        if (std::optional<std::string> aside = MoveAside(path, moveError)) {
            Log::Error("store " + path + " is damaged (" + attempt.reason + "); moved it to " + *aside +
                       " and started a fresh store");
            attempt = impl->Connect(path);
        } else {
            attempt = {Outcome::Unusable, "damaged (" + attempt.reason + ") and cannot be moved aside: " + moveError};
        }
    }
    if (attempt.outcome != Outcome::Ready) {
        Log::Error("cannot open store " + path + " (" + attempt.reason +
                   "); keeping values in memory for this run, they will not be saved");
        // Only allocation can fail here.
        if (impl->Connect(kMemoryPath).outcome != Outcome::Ready) throw std::bad_alloc();
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    if (impl_->Seek(key) && impl_->RowHolds(kIntKind, key)) {
        const std::int64_t stored = impl_->select.ColumnInt(1);
        if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max())
            result = static_cast<int>(stored);
        else
            Log::Warning("store " + impl_->path + ": value of key " + Quoted(key) + " is out of range, using the default");
    }
    impl_->select.Reset();
    return result;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    if (impl_->Seek(key) && impl_->RowHolds(kStringKind, key)) result = impl_->select.ColumnText(1);
    impl_->select.Reset();
    return result;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    const bool found = impl_->Seek(key);
    impl_->select.Reset();
    return found;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    impl_->upsert.Bind(1, key);
    impl_->upsert.Bind(2, std::int64_t{kIntKind});
    impl_->upsert.Bind(3, std::int64_t{value});
    impl_->FinishWrite(impl_->upsert, "write", key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    impl_->upsert.Bind(1, key);
    impl_->upsert.Bind(2, std::int64_t{kStringKind});
    impl_->upsert.Bind(3, value);
    impl_->FinishWrite(impl_->upsert, "write", key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    impl_->remove.Bind(1, key);
    impl_->FinishWrite(impl_->remove, "delete", key);
}

const std::string& KeyValueStore::Path() const { return impl_->path; }

namespace {

std::unique_ptr<KeyValueStore>& PrefsStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

KeyValueStore& Prefs::Store() {
    std::unique_ptr<KeyValueStore>& store = PrefsStore();
    if (!store) store = KeyValueStore::Open(AppPaths::DataFile("prefs.sqlite"));
    return *store;
}

void Prefs::Use(std::unique_ptr<KeyValueStore> store) { PrefsStore() = std::move(store); }

void Prefs::Close() { PrefsStore().reset(); }

}  // namespace engine
