#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/FailingFileSystem.h"
#include "support/engine/TempDir.h"

using engine::KeyValueStore;
using Fault = FailingFileSystem::Fault;

namespace {

// A store that held a profile before something went wrong with the file system under it.
class StoreFaultTest : public ::testing::Test {
protected:
    bool ErrorLogged(const std::string& fragment) const {
        for (const std::string& line : traces_.Records("log"))
            if (line.starts_with("[error]") && line.find(fragment) != std::string::npos) return true;
        return false;
    }

    void SetUp() override {
        store_ = KeyValueStore::Open(path_);
        store_->SetInt("Coins", 12345);
        store_->SetString("Name", "Ann");
        store_->SetInt("Old", 1);
        traces_.Clear();
    }
    void TearDown() override { std::filesystem::remove(shm_); }

    // What the next run of the game finds, once the file system works again.
    std::unique_ptr<KeyValueStore> NextRun() {
        store_.reset();
        FailingFileSystem::Set(Fault::None);
        std::filesystem::remove(shm_);
        return KeyValueStore::Open(path_);
    }

    engine::TraceRecorder traces_;
    FailingFileSystem fileSystem_;
    TempDir dir_;
    std::string path_ = dir_.File("prefs.sqlite");
    std::string shm_ = path_ + "-shm";
    std::unique_ptr<KeyValueStore> store_;
};

struct WriteFault {
    const char* name;
    // Breaks writing under the open store; may open it again.
    void (*arm)(std::unique_ptr<KeyValueStore>& store, const std::string& path);
};

const WriteFault kWriteFaults[] = {
    {"DiskFull", [](std::unique_ptr<KeyValueStore>&, const std::string&) { FailingFileSystem::Set(Fault::DiskFull); }},
    // Found so at start: SQLite falls back to a read-only index, so reads work and writes do not.
    {"SharedMemoryIndexIsAFolder",
     [](std::unique_ptr<KeyValueStore>& store, const std::string& path) {
         store.reset();
         std::filesystem::create_directory(path + "-shm");
         store = KeyValueStore::Open(path);
     }},
};

class StoreWriteFaultTest : public StoreFaultTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(StoreWriteFaultTest, FailedWritesAreReportedAndKeptInMemory) {
    GetParam().arm(store_, path_);
    ASSERT_EQ(store_->Path(), path_);
    EXPECT_EQ(store_->GetInt("Coins", 0), 12345);
    EXPECT_FALSE(store_->WritesFailing());

    EXPECT_FALSE(store_->SetInt("Coins", 999));
    EXPECT_FALSE(store_->SetString("Name", "Bob"));
    EXPECT_FALSE(store_->DeleteKey("Old"));
    EXPECT_TRUE(ErrorLogged("'Coins'"));
    EXPECT_TRUE(ErrorLogged("'Name'"));
    EXPECT_TRUE(ErrorLogged("'Old'"));

    // The game goes on with what it wrote.
    EXPECT_EQ(store_->GetInt("Coins", 0), 999);
    EXPECT_EQ(store_->GetString("Name", ""), "Bob");
    EXPECT_FALSE(store_->HasKey("Old"));
    EXPECT_TRUE(store_->IsPending("Coins"));
    EXPECT_TRUE(store_->WritesFailing());
    EXPECT_FALSE(store_->WriteError().empty());

    // Still failing at close: the log names what was not saved, and the file keeps what it had.
    traces_.Clear();
    auto next = NextRun();
    EXPECT_TRUE(ErrorLogged("3 changes could not be saved"));
    EXPECT_TRUE(ErrorLogged("'Coins'"));
    EXPECT_EQ(next->GetInt("Coins", 0), 12345);
    EXPECT_EQ(next->GetString("Name", ""), "Ann");
    EXPECT_TRUE(next->HasKey("Old"));
    EXPECT_FALSE(next->WritesFailing());
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreWriteFaultTest, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

struct RetryCase {
    const char* name;
    // What happens once the disk has room again, before the store is closed.
    void (*afterRecovery)(KeyValueStore& store);
    bool savedBeforeClose;
};

const RetryCase kRetryCases[] = {
    {"NextWrite", [](KeyValueStore& store) { EXPECT_TRUE(store.SetInt("Level", 3)); }, true},
    {"Close", [](KeyValueStore&) {}, false},
};

class StoreRetryTest : public StoreFaultTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(StoreRetryTest, PendingWritesAreSavedOnceTheDiskRecovers) {
    FailingFileSystem::Set(Fault::DiskFull);
    ASSERT_FALSE(store_->SetInt("Coins", 999));
    ASSERT_FALSE(store_->DeleteKey("Old"));
    ASSERT_FALSE(store_->SetInt("Coins", 1000));  // the newest change of a key is the one kept

    FailingFileSystem::Set(Fault::None);
    GetParam().afterRecovery(*store_);
    EXPECT_NE(store_->IsPending("Coins"), GetParam().savedBeforeClose);
    EXPECT_NE(store_->WritesFailing(), GetParam().savedBeforeClose);

    traces_.Clear();
    auto next = NextRun();
    EXPECT_FALSE(ErrorLogged("could not be saved"));
    EXPECT_EQ(next->GetInt("Coins", 0), 1000);
    EXPECT_FALSE(next->HasKey("Old"));
}

INSTANTIATE_TEST_SUITE_P(Moments, StoreRetryTest, ::testing::ValuesIn(kRetryCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyCase {
    const char* name;
    Fault fault;
};

const ReadOnlyCase kReadOnlyCases[] = {
    {"LockedFile", Fault::ReadOnly},
    {"LockedFolder", Fault::ReadOnlyFolder},
};

class StoreReadOnlyOpenTest : public StoreFaultTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(StoreReadOnlyOpenTest, StartsFromTheFileAndKeepsChangesInMemory) {
    store_.reset();
    // A log left beside the file makes SQLite want the shared-memory index to read it.
    std::ofstream(path_ + "-wal", std::ios::trunc);
    FailingFileSystem::Set(GetParam().fault);
    traces_.Clear();

    store_ = KeyValueStore::Open(path_);
    EXPECT_EQ(store_->Path(), path_);
    EXPECT_TRUE(ErrorLogged("keeping values in memory"));
    EXPECT_TRUE(store_->WritesFailing());
    EXPECT_EQ(store_->GetInt("Coins", 200), 12345);
    EXPECT_EQ(store_->GetString("Name", ""), "Ann");

    EXPECT_FALSE(store_->SetInt("Coins", 999));
    EXPECT_TRUE(ErrorLogged("'Coins'"));
    EXPECT_EQ(store_->GetInt("Coins", 200), 999);

    auto next = NextRun();
    EXPECT_EQ(next->GetInt("Coins", 200), 12345);
}

INSTANTIATE_TEST_SUITE_P(Locks, StoreReadOnlyOpenTest, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The data folder comes from the command line: its name must stay a name when the file is opened
// by URI, whatever URI syntax it happens to contain.
TEST(StoreImmutableOpenTest, AFolderNamedLikeAUriQueryIsJustAName) {
    const FailingFileSystem fileSystem;
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "odd?immutable=0&mode=memory#x%41";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "prefs.sqlite").string();
    KeyValueStore::Open(path)->SetInt("Coins", 12345);
    std::ofstream(path + "-wal", std::ios::trunc);
    FailingFileSystem::Set(Fault::ReadOnlyFolder);

    const auto store = KeyValueStore::Open(path);
    EXPECT_EQ(store->Path(), path);
    EXPECT_EQ(store->GetInt("Coins", 200), 12345);
}

}  // namespace
