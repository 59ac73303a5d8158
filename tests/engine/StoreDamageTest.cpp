/*
 * Opens KeyValueStore on files that are damaged, unwritable or obstructed by a FIFO, and checks
 * that a usable store still comes back. Each group prepares a path in a temporary directory, calls
 * Open, then judges the outcome by Path(), the values read back, the files beside it and the
 * recorded log lines. Path() tells the two outcomes apart: it is the requested path when the file
 * is in use and ":memory:" when the store fell back to memory. Several tests close the store and
 * open it again to show that the recovery lasted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "StoreRawDatabase.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/TempDir.h"

using engine::KeyValueStore;

namespace {

// Damage that starts one page in leaves the SQLite header at the start of the file readable, so
// the file still looks like a database.
constexpr std::size_t kPageSize = 4096;

// A file that does not exist gives an empty string, which the damage test relies on when it reads
// the "-wal" of a case without companions.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed before the function returns and the store
// can open the file right after.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fixed seed repeats the same bytes on each run with the same standard library, so a failing
// case can be reproduced.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(generator));
    return bytes;
}

// A real store spanning many pages, closed cleanly so everything is in the main file.
void WriteHealthyStore(const std::string& path) {
    auto store = KeyValueStore::Open(path);
    store->SetInt("coins", 7);
    // 400 values of 200 bytes make 80,000 bytes, more than 19 pages of 4096 before any overhead,
    // so a cut at half the file or damage at page 10 falls within the data.
    for (int i = 0; i < 400; ++i) store->SetString("filler." + std::to_string(i), std::string(200, 'f'));
}

// Opening for both input and output keeps the existing content; output alone would truncate the
// file and lose the bytes around the damage.
void OverwriteFrom(const std::string& path, std::size_t offset, const std::string& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file << bytes;
}

std::size_t FileSize(const std::string& path) { return std::filesystem::file_size(path); }

// Single log lines that name both files.
int LinesNaming(const engine::TraceRecorder& traces, const std::string& first, const std::string& second) {
    int count = 0;
    for (const std::string& line : traces.Records("log"))
        count += line.find(first) != std::string::npos && line.find(second) != std::string::npos &&
                 line.find('\n') == std::string::npos;
    return count;
}

// The file the store was moved to, found by its name: "<name>.damaged-<timestamp>".
std::vector<std::string> DamagedFiles(const std::filesystem::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Companions moved along with the store share its prefix, as in
        // "prefs.sqlite.damaged-<timestamp>-wal". Leaving them out makes the result one entry per
        // moved store.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with("prefs.sqlite.damaged-") && !companion) found.push_back(entry.path().string());
    }
    return found;
}

struct DamageCase {
    const char* name;
    void (*damage)(const std::string& path);
    bool withCompanions;  // leftover -wal and -shm files beside it
};

const DamageCase kDamageCases[] = {
    {"RandomBytes", [](const std::string& path) { WriteBytes(path, RandomBytes(3 * kPageSize, 11)); }, false},
    {"TextFile", [](const std::string& path) { WriteBytes(path, "volume=70\nplayer=Ann\n"); }, false},
    {"TruncatedStore",
     [](const std::string& path) {
         WriteHealthyStore(path);
         // The header and the early pages stay, but the later pages they refer to are gone.
         std::filesystem::resize_file(path, FileSize(path) / 2);
     },
     false},
    {"GarbledPages",
     [](const std::string& path) {
         WriteHealthyStore(path);
         // Keeps the first page and garbles the rest, so the damage shows only once the store
         // reads past the header.
         OverwriteFrom(path, kPageSize, RandomBytes(FileSize(path) - kPageSize, 12));
     },
     false},
    {"GarbledHeader",
     [](const std::string& path) {
         WriteHealthyStore(path);
         // The SQLite header is the first 100 bytes; the pages behind it keep their content.
         OverwriteFrom(path, 0, RandomBytes(100, 13));
     },
     false},
    {"ForeignDatabase",
     [](const std::string& path) {
         StoreRawDatabase raw(path);
         // This is a well-formed SQLite file, so it can be told from a store only by what its
         // tables hold, not by broken bytes.
         raw.Execute("CREATE TABLE kv (name TEXT, score INTEGER); INSERT INTO kv VALUES ('Ann', 3)");
     },
     false},
    {"TextFileWithCompanions", [](const std::string& path) { WriteBytes(path, "not a database at all"); }, true},
};

class StoreDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    engine::TraceRecorder traces_;
    TempDir dir_;
    // Must stay declared after dir_: members are initialized in declaration order and this one
    // calls dir_.
    std::string path_ = dir_.File("prefs.sqlite");
};

TEST_P(StoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
    GetParam().damage(path_);
    if (GetParam().withCompanions) {
        WriteBytes(path_ + "-wal", RandomBytes(2 * kPageSize, 21));
        WriteBytes(path_ + "-shm", RandomBytes(kPageSize, 22));
    }
    // Both copies are taken before the open, because afterwards path_ names the fresh file.
    const std::string original = ReadBytes(path_);
    const std::string originalWal = ReadBytes(path_ + "-wal");
    // Preparing the case may open a store too; clearing here makes the log count below cover the
    // open under test alone.
    traces_.Clear();

    auto store = KeyValueStore::Open(path_);
    ASSERT_EQ(store->Path(), path_) << "fell back to memory instead of a fresh file";
    // The fallback of -1 shows that no old value came over, even in the cases that began as a
    // healthy store with 7 coins.
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    store->SetInt("coins", 3);

    const std::vector<std::string> damaged = DamagedFiles(dir_.Path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_TRUE(ReadBytes(damaged[0]) == original) << "the damaged file was changed or replaced";
    // The trailing space matters: the damaged file's name begins with path_, so without it that
    // name alone would satisfy both searches.
    EXPECT_EQ(LinesNaming(traces_, path_ + " ", damaged[0]), 1);
    if (GetParam().withCompanions) {
        EXPECT_TRUE(ReadBytes(damaged[0] + "-wal") == originalWal) << "the log did not move with it";
        // SQLite rebuilds the shared-memory index on open, so only its move is checked.
        EXPECT_TRUE(std::filesystem::exists(damaged[0] + "-shm"));
    }

    // The second open has to read 3 from disk and must not move anything aside again, so the count
    // of damaged files stays at one.
    store.reset();
    store = KeyValueStore::Open(path_);
    EXPECT_EQ(store->GetInt("coins", -1), 3);
    EXPECT_EQ(DamagedFiles(dir_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, StoreDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The values a store carried over from its damaged file, and the number it logged as saved.
int SavedCountLogged(const engine::TraceRecorder& traces) {
    // Takes the number right after "saved ", whose six characters `at + 6` skips: a line with
    // "saved 371" and "lost" gives 371. Without such a line the result is -1, which no real count
    // equals.
    for (const std::string& line : traces.Records("log"))
        if (const std::size_t at = line.find("saved "); at != std::string::npos && line.find("lost") != std::string::npos)
            return std::stoi(line.substr(at + 6));
    return -1;
}

TEST(StoreSalvageTest, OneBadPageCostsOnlyTheRecordsOnIt) {
    const engine::TraceRecorder traces;
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    WriteHealthyStore(path);
    // Garbles bytes 40960 to 45055 only, a single page well inside the records.
    OverwriteFrom(path, 10 * kPageSize, RandomBytes(kPageSize, 41));

    auto store = KeyValueStore::Open(path);
    ASSERT_EQ(store->Path(), path);
    ASSERT_EQ(DamagedFiles(dir.Path()).size(), 1u);
    EXPECT_EQ(store->GetInt("coins", -1), 7);
    int fillers = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string value = store->GetString("filler." + std::to_string(i), "");
        // Fillers are written non-empty, so an empty result can only be the fallback for a lost
        // record.
        if (value.empty()) continue;
        EXPECT_EQ(value, std::string(200, 'f')) << i;
        ++fillers;
    }
    // A 4096-byte page holds at most 20 values of 200 bytes, so losing one page of records should
    // leave about 380; the bound of 300 leaves a wide margin.
    EXPECT_GT(fillers, 300) << "more than one page's worth of records was lost";
    EXPECT_LT(fillers, 400) << "the damaged page was not damaged";
    // The extra one is "coins", which was saved beside the fillers.
    EXPECT_EQ(SavedCountLogged(traces), fillers + 1);
    EXPECT_FALSE(store->WritesFailing());

    // Carried into the fresh file, not just held in memory.
    store.reset();
    store = KeyValueStore::Open(path);
    EXPECT_EQ(store->GetInt("coins", -1), 7);
    EXPECT_EQ(DamagedFiles(dir.Path()).size(), 1u);
}

TEST(StoreDamageAfterOpenTest, CorruptionWhileOpenIsLoggedAndTheNextOpenRecovers) {
    engine::TraceRecorder traces;
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    WriteHealthyStore(path);
    auto store = KeyValueStore::Open(path);
    ASSERT_EQ(store->GetInt("coins", -1), 7);

    // The store stays open while its file changes underneath. The first page is spared so that the
    // raw connection below can still open the database and write to it.
    OverwriteFrom(path, kPageSize, RandomBytes(FileSize(path) - kPageSize, 31));
    // Another writer makes the store drop its cached pages and read the garbled ones.
    ASSERT_EQ(StoreRawDatabase(path).Execute("PRAGMA user_version = 1"), 0);
    // Leaves only the log lines of the two calls below, whose errors are then checked by position:
    // the read first, the write second.
    traces.Clear();

    EXPECT_EQ(store->GetInt("coins", -1), -1);
    store->SetInt("coins", 8);
    std::vector<std::string> errors;
    for (const std::string& line : traces.Records("log"))
        if (line.starts_with("[error] ")) errors.push_back(line);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("cannot read key 'coins'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("cannot write key 'coins'"), std::string::npos) << errors[1];

    store.reset();
    store = KeyValueStore::Open(path);
    EXPECT_EQ(store->Path(), path);
    EXPECT_EQ(DamagedFiles(dir.Path()).size(), 1u);
    store->SetInt("coins", 9);
    EXPECT_EQ(store->GetInt("coins", -1), 9);
}

// One place where the store cannot write. An empty path from `prepare` means the permissions did
// not take effect, and the test skips.
struct UnwritableCase {
    const char* name;
    // Prepares the surroundings and returns the store path to open.
    std::string (*prepare)(const TempDir& dir);
    bool readable;  // the file is there and intact: the store starts from its values
};

// Whether the folder really became read-only: root ignores permission bits, so those cases skip.
bool MakeReadOnly(const std::string& dir) {
    chmod(dir.c_str(), 0555);
    const std::string probe = dir + "/probe";
    // Trying to create a file tests the real effect of the mode. If it succeeds, the probe is
    // removed so that the folder is left empty of it.
    if (!std::ofstream(probe)) return true;
    std::filesystem::remove(probe);
    return false;
}

const UnwritableCase kUnwritableCases[] = {
    {"MissingDirectory", [](const TempDir& dir) { return dir.File("missing/prefs.sqlite"); }, false},
    {"ParentIsAFile",
     [](const TempDir& dir) {
         // A plain file stands where the path needs a directory, so the store file can be neither
         // opened nor created.
         WriteBytes(dir.File("plain"), "x");
         return dir.File("plain/prefs.sqlite");
     },
     false},
    {"ReadOnlyDirectory",
     [](const TempDir& dir) {
         std::filesystem::create_directory(dir.File("locked"));
         return MakeReadOnly(dir.File("locked")) ? dir.File("locked/prefs.sqlite") : std::string();
     },
     false},
    {"ReadOnlyFile",
     [](const TempDir& dir) {
         WriteHealthyStore(dir.File("prefs.sqlite"));
         chmod(dir.File("prefs.sqlite").c_str(), 0444);
         // Append mode matters: if the open succeeds despite the permissions, it must not truncate
         // the healthy store.
         const bool locked = !std::ofstream(dir.File("prefs.sqlite"), std::ios::app);
         return locked ? dir.File("prefs.sqlite") : std::string();
     },
     true},
    {"DamagedFileInReadOnlyDirectory",
     [](const TempDir& dir) {
         std::filesystem::create_directory(dir.File("locked"));
         // Moving the damaged file aside needs write permission on its directory, so a fresh file
         // cannot take its place here.
         WriteBytes(dir.File("locked/prefs.sqlite"), "garbage that is not a database");
         return MakeReadOnly(dir.File("locked")) ? dir.File("locked/prefs.sqlite") : std::string();
     },
     false},
};

class StoreUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {
protected:
    // Lets the temporary folder be removed again.
    void TearDown() override {
        if (std::filesystem::exists(dir_.File("locked"))) chmod(dir_.File("locked").c_str(), 0755);
    }

    engine::TraceRecorder traces_;
    TempDir dir_;
};

TEST_P(StoreUnwritableTest, KeepsValuesInMemoryAndSaysSo) {
    const std::string path = GetParam().prepare(dir_);
    if (path.empty()) GTEST_SKIP() << "the directory stays writable for this user";

    auto store = KeyValueStore::Open(path);
    // An intact but read-only file stays the store's path and supplies the 7 coins; in the other
    // cases the store begins empty in memory.
    EXPECT_EQ(store->Path(), GetParam().readable ? path : ":memory:");
    EXPECT_EQ(store->GetInt("coins", -1), GetParam().readable ? 7 : -1);
    EXPECT_TRUE(store->WritesFailing());
    bool announced = false;
    for (const std::string& line : traces_.Records("log"))
        announced |= line.starts_with("[error] ") && line.find(path) != std::string::npos &&
                     line.find("memory") != std::string::npos;
    EXPECT_TRUE(announced);

    // False means the value was not saved to the file; the reads below show that it is
    // nevertheless kept for this session.
    EXPECT_FALSE(store->SetInt("coins", 4));
    EXPECT_FALSE(store->SetString("name", "Ann"));
    EXPECT_EQ(store->GetInt("coins", 0), 4);
    EXPECT_EQ(store->GetString("name", ""), "Ann");
}

INSTANTIATE_TEST_SUITE_P(Places, StoreUnwritableTest, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A FIFO where the store or one of SQLite's files beside it belongs: opening must not wait on it.
struct FifoCase {
    const char* name;
    const char* fifo;     // the name made a FIFO
    bool valuesKept;      // the store's values are still there after the open
};

class StoreFifoTest : public ::testing::TestWithParam<FifoCase> {};

// In a child that an alarm ends if the open hangs: 0 when the store opened on the file, kept
// what it should and took a write, and said what it moved aside.
int OpenOverFifo(const std::string& path, bool valuesKept) {
    // SIGALRM ends the process by default, so a hung open reaches the parent as death by a signal
    // rather than blocking the test run.
    alarm(10);
    engine::TraceRecorder traces;
    auto store = KeyValueStore::Open(path);
    // Each failed step has its own exit code, so the parent's report tells which one it was: 2
    // path, 3 value, 4 write, 5 log.
    if (store->Path() != path) return 2;
    if (store->GetInt("coins", 0) != (valuesKept ? 7 : 0)) return 3;
    if (!store->SetInt("coins", 8)) return 4;
    return traces.Contains("log", "is a FIFO, not a file; moved it to") ? 0 : 5;
}

TEST_P(StoreFifoTest, IsMovedAsideAndNeverOpened) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // The temporary store is closed at the end of this statement, so the files beside it can be
    // replaced with no connection open.
    KeyValueStore::Open(path)->SetInt("coins", 7);
    const std::string fifo = dir.File(GetParam().fifo);
    // mkfifo fails on a name that exists. Removing a file that is not there is no error, so the
    // same line serves each case.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // _exit skips destructors and exit handlers; otherwise the child could delete the temporary
    // directory that the parent still inspects.
    if (child == 0) _exit(OpenOverFifo(path, GetParam().valuesKept));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checked first because WEXITSTATUS has a meaning only for a child that exited normally.
    ASSERT_FALSE(WIFSIGNALED(status)) << "the open hung on the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::is_fifo(fifo)) << "the FIFO was left in place";
    // The FIFO has to survive under a ".damaged-" name: deleting it would pass the check above but
    // fail this one.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        keptAside |= entry.is_fifo() && entry.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

INSTANTIATE_TEST_SUITE_P(Names, StoreFifoTest,
                         ::testing::Values(FifoCase{"Store", "prefs.sqlite", false},
                                           FifoCase{"Journal", "prefs.sqlite-journal", true},
                                           FifoCase{"WriteAheadLog", "prefs.sqlite-wal", true},
                                           FifoCase{"SharedMemoryIndex", "prefs.sqlite-shm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
