#include "engine/prefs/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqliteStatement.h"
#include "engine/prefs/StoreSalvage.h"
#include "engine/prefs/StoreValue.h"
#include "engine/system/WriteBoundary.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMs = 2000;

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

// "key 'Coins'" or "keys 'Coins', 'Diamonds'", for the log.
std::string KeysNamed(const std::set<std::string, std::less<>>& keys) {
    std::string named = keys.size() == 1 ? "key" : "keys";
    const char* separator = " ";
    for (const std::string& key : keys) {
        named += separator + Quoted(key);
        separator = ", ";
    }
    return named;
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

// What stands under `name` when it is a FIFO, a device or a socket: SQLite would wait on it for
// ever, or read garbage from it. Empty for anything else; a folder SQLite refuses by itself.
std::string NotAFileKind(const std::string& name) {
    std::error_code unused;
    switch (std::filesystem::status(name, unused).type()) {
        case std::filesystem::file_type::fifo:
            return "a FIFO";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "a device";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return {};
    }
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

// A change that has not reached the file yet: the new value, or none for a deleted key.
using PendingChange = std::optional<StoreValue>;

struct KeyValueStore::Impl {
    std::string path;
    Database db;  // none: the store lives in memory; declared before the statements, which are finalized first
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    std::map<std::string, PendingChange, std::less<>> pending;
    std::string unsaveable;  // why the file takes no changes at all this run; empty when it does
    std::string writeError;  // why the last change that failed did
    bool failing = false;    // the last commit failed, so changes wait in memory

    // The open transaction: how deep it is nested, the keys it changed, what follows its end.
    int transactionDepth = 0;
    std::set<std::string, std::less<>> transactionKeys;
    std::vector<std::function<void()>> afterTransaction;

    // Opening
    Attempt SetAsideWhatIsNotAFile(const std::string& file);
    Attempt Connect(const std::string& file, Access access);
    Attempt ReplaceDamaged(const Attempt& damage);
    bool ConnectForReading(const std::string& file);
    void Abandon();
    void Disconnect();

    // Reading: the pending change wins over the file.
    std::optional<StoreValue> Lookup(std::string_view key);
    bool Contains(std::string_view key);

    // Writing: the change is kept until the file has it. Every change waiting goes in one commit.
    bool Change(std::string_view key, PendingChange change);
    bool CommitChanged(const std::set<std::string, std::less<>>& changed);
    bool SavePending();
    void EndTransaction();
    void Close();
    const std::string& WhyUnsaved() const { return unsaveable.empty() ? writeError : unsaveable; }

private:
    int Execute(std::string_view sql);
    Attempt CheckIntegrity();
    void UseWriteAheadLog();
    Attempt PrepareStatements();
    // Positions `select` on the row of `key`; false when there is none or the read failed.
    bool Seek(std::string_view key);
    bool Save(const std::string& key, const PendingChange& change);
    bool Run(SqliteStatement& statement);
    void RollBack();
    std::string LastError() const { return ErrorOf(db); }
};

// A FIFO in the place of the file would hang the first read of it, and one in the place of a
// journal the first recovery: neither is opened, both are moved aside.
Attempt KeyValueStore::Impl::SetAsideWhatIsNotAFile(const std::string& file) {
    if (const std::string kind = NotAFileKind(file); !kind.empty()) {
        std::string moveError;
        const std::optional<std::string> aside = MoveAside(file, moveError);
        if (!aside) return {Outcome::Unusable, "it is " + kind + ", and it cannot be moved aside: " + moveError};
        Log::Error("store " + file + " is " + kind + ", not a file; moved it to " + *aside + " and started a fresh store");
    }
    for (std::string_view suffix : kCompanionSuffixes) {
        const std::string companion = file + std::string(suffix);
        const std::string kind = NotAFileKind(companion);
        if (kind.empty()) continue;
        const std::string aside = FreeDamagedName(companion);
        std::error_code error;
        std::filesystem::rename(companion, aside, error);
        if (error)
            return {Outcome::Unusable, companion + " is " + kind + ", and it cannot be moved aside: " + error.message()};
        Log::Error("store " + file + ": " + companion + " is " + kind + ", not a file; moved it to " + aside);
    }
    return {};
}

Attempt KeyValueStore::Impl::Connect(const std::string& file, Access access) {
    Disconnect();
    path = file;
    if (const int opened = OpenDatabase(file, access, db); opened != SQLITE_OK) return Failed(opened, LastError());
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    // Checked before the journal mode changes the header, so a damaged or foreign file is set
    // aside exactly as it was found. Creating the table only ever writes to a file that lacks it.
    if (Attempt integrity = CheckIntegrity(); integrity.outcome != Outcome::Ready) return integrity;
    if (access != Access::ReadWrite) return PrepareStatements();
    // SQLite quietly opens a write-protected file read-only; every set would then fail.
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

Attempt KeyValueStore::Impl::ReplaceDamaged(const Attempt& damage) {
    const std::string file = path;
    Abandon();
    // Read before the file moves: the values ride along as pending changes into whatever store follows.
    const StoreSalvage salvage = StoreSalvage::Read(file);
    for (const auto& [key, value] : salvage.Records()) pending.insert_or_assign(key, value);
    std::string moveError;
    const std::optional<std::string> aside = MoveAside(file, moveError);
    if (!aside) return {Outcome::Unusable, "damaged (" + damage.reason + ") and cannot be moved aside: " + moveError};
    Log::Error("store " + file + " is damaged (" + damage.reason + "); moved it to " + *aside +
               " and started a fresh store");
    Log::Warning("store " + file + ": from the damaged file " + salvage.Summary());
    return Connect(file, Access::ReadWrite);
}

bool KeyValueStore::Impl::ConnectForReading(const std::string& file) {
    for (const Access access : {Access::ReadOnly, Access::Immutable})
        if (Connect(file, access).outcome == Outcome::Ready) return true;
    return false;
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
    begin = {};
    commit = {};
    rollback = {};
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
    if (result != "wal")
        Log::Warning("store " + path + ": write-ahead log unavailable (" + result + "), using the rollback journal");
}

Attempt KeyValueStore::Impl::PrepareStatements() {
    select = SqliteStatement(db.get(), kSelect);
    upsert = SqliteStatement(db.get(), kUpsert);
    remove = SqliteStatement(db.get(), kDelete);
    begin = SqliteStatement(db.get(), "BEGIN");
    commit = SqliteStatement(db.get(), "COMMIT");
    rollback = SqliteStatement(db.get(), "ROLLBACK");
    for (const SqliteStatement* statement : {&select, &upsert, &remove, &begin, &commit, &rollback}) {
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

std::optional<StoreValue> KeyValueStore::Impl::Lookup(std::string_view key) {
    if (const auto change = pending.find(key); change != pending.end()) return change->second;
    if (!db) return std::nullopt;
    std::optional<StoreValue> value;
    if (Seek(key)) {
        value = DecodeRow(select, 0, 1);
        if (!value) Log::Warning("store " + path + ": malformed record for key " + Quoted(key) + ", using the default");
    }
    select.Reset();
    return value;
}

bool KeyValueStore::Impl::Contains(std::string_view key) {
    if (const auto change = pending.find(key); change != pending.end()) return change->second.has_value();
    if (!db) return false;
    const bool found = Seek(key);
    select.Reset();
    return found;
}

bool KeyValueStore::Impl::Change(std::string_view key, PendingChange change) {
    pending.insert_or_assign(std::string(key), std::move(change));
    if (transactionDepth > 0) {
        transactionKeys.emplace(key);
        return true;
    }
    return CommitChanged({std::string(key)});
}

bool KeyValueStore::Impl::CommitChanged(const std::set<std::string, std::less<>>& changed) {
    const bool wasFailing = failing;
    if (!SavePending()) {
        const bool one = changed.size() == 1;
        Log::Error("store " + path + ": cannot write " + KeysNamed(changed) + " (" + WhyUnsaved() + "); keeping " +
                   (one ? "it" : "them") + " in memory until " + (one ? "it" : "they") + " can be saved");
        return false;
    }
    if (wasFailing) Log::Info("store " + path + ": saved every change that had failed before");
    return true;
}

// One commit of every change waiting, or none of them: a failure leaves them all waiting. A
// single change is a commit by itself.
bool KeyValueStore::Impl::SavePending() {
    if (pending.empty()) return true;
    if (!db || !unsaveable.empty()) return false;
    WriteBoundary::Pass("store commit");
    const bool grouped = pending.size() > 1;
    bool saved = !grouped || Run(begin);
    for (auto change = pending.begin(); saved && change != pending.end(); ++change)
        saved = Save(change->first, change->second);
    saved = saved && (!grouped || Run(commit));
    failing = !saved;
    if (!saved) {
        RollBack();
        return false;
    }
    pending.clear();
    return true;
}

void KeyValueStore::Impl::EndTransaction() {
    if (--transactionDepth > 0) return;
    if (!transactionKeys.empty()) CommitChanged(std::exchange(transactionKeys, {}));
    // What follows may write again, outside this transaction.
    for (const std::function<void()>& action : std::exchange(afterTransaction, {})) action();
}

bool KeyValueStore::Impl::Save(const std::string& key, const PendingChange& change) {
    SqliteStatement& statement = change ? upsert : remove;
    statement.Bind(1, key);
    if (change) {
        statement.Bind(2, static_cast<std::int64_t>(KindOf(*change)));
        if (const int* number = std::get_if<int>(&*change))
            statement.Bind(3, std::int64_t{*number});
        else
            statement.Bind(3, std::get<std::string>(*change));
    }
    return Run(statement);
}

bool KeyValueStore::Impl::Run(SqliteStatement& statement) {
    const int rc = statement.Step();
    if (rc != SQLITE_DONE) writeError = LastError();
    statement.Reset();
    return rc == SQLITE_DONE;
}

// SQLite ends some failed transactions itself (a full disk); the others are ended here. The
// error that made it fail is the one kept.
void KeyValueStore::Impl::RollBack() {
    if (sqlite3_get_autocommit(db.get())) return;
    rollback.Step();
    rollback.Reset();
}

void KeyValueStore::Impl::Close() {
    SavePending();
    if (pending.empty()) return;
    std::string keys;
    for (const auto& entry : pending) keys += (keys.empty() ? "" : ", ") + Quoted(entry.first);
    Log::Error("store " + path + ": " + std::to_string(pending.size()) + " changes could not be saved (" +
               WhyUnsaved() + "): " + keys);
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    Attempt attempt = impl->SetAsideWhatIsNotAFile(path);
    const bool isFile = attempt.outcome == Outcome::Ready;
    if (isFile) attempt = impl->Connect(path, Access::ReadWrite);
    if (attempt.outcome == Outcome::Damaged) attempt = impl->ReplaceDamaged(attempt);
    if (attempt.outcome != Outcome::Ready) {
        impl->unsaveable = attempt.reason;
        if (isFile && impl->ConnectForReading(path)) {
            Log::Error("cannot open store " + path + " for writing (" + attempt.reason +
                       "); reading its values and keeping values in memory for this run, changes will not be saved");
        } else {
            impl->Disconnect();
            impl->path = kMemoryPath;
            Log::Error("cannot open store " + path + " (" + attempt.reason +
                       "); keeping values in memory for this run, they will not be saved");
        }
    }
    impl->SavePending();
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

KeyValueStore::~KeyValueStore() { impl_->Close(); }

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<StoreValue> value = impl_->Lookup(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<StoreValue> value = impl_->Lookup(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return impl_->Contains(key); }

std::optional<StoreValue> KeyValueStore::Get(std::string_view key) const { return impl_->Lookup(key); }

bool KeyValueStore::SetInt(std::string_view key, int value) { return impl_->Change(key, value); }

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Change(key, std::string(value));
}

bool KeyValueStore::DeleteKey(std::string_view key) { return impl_->Change(key, std::nullopt); }

bool KeyValueStore::InTransaction() const { return impl_->transactionDepth > 0; }

void KeyValueStore::AfterTransaction(std::function<void()> action) {
    if (InTransaction())
        impl_->afterTransaction.push_back(std::move(action));
    else
        action();
}

void KeyValueStore::BeginTransaction() { ++impl_->transactionDepth; }

void KeyValueStore::EndTransaction() { impl_->EndTransaction(); }

bool KeyValueStore::WritesFailing() const { return !impl_->unsaveable.empty() || !impl_->pending.empty(); }

const std::string& KeyValueStore::WriteError() const { return impl_->WhyUnsaved(); }

bool KeyValueStore::IsPending(std::string_view key) const { return impl_->pending.contains(key); }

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
