/*
 * Checks that StoreTransaction groups changes to a KeyValueStore into one commit: visible to the
 * store at once, written to the file when the outermost transaction ends, and kept together
 * through a kill or a full disk. A WriteBoundary watcher counts commits and can kill the process
 * at a chosen one, while a second store on the same path shows what the file really holds. The
 * counter and kill setting are globals, so the fixture resets them for each test and the forked
 * child sets its own.
 */
#include "engine/prefs/StoreTransaction.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/WriteBoundary.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/FailingFileSystem.h"
#include "support/engine/TempDir.h"

using engine::KeyValueStore;
using engine::StoreTransaction;
using engine::WriteBoundary;

namespace {

int g_transactionCommitsSeen = 0;
int g_killAtTransactionCommit = 0;  // 0: never

void CountTransactionCommits(std::string_view what) {
    if (what != "store commit") return;
    // The count goes up before the comparison, so a setting of 2 kills at the second commit and 0
    // never matches. SIGKILL cannot be caught, so no destructor gets to finish the write.
    if (++g_transactionCommitsSeen == g_killAtTransactionCommit) raise(SIGKILL);
}

// A store on a fresh file, with its commits counted; what the file holds is read through a second
// store on the same file, which sees only what was committed.
class StoreTransactionTest : public ::testing::Test {
protected:
    StoreTransactionTest() {
        store_->SetInt("Coins", 100);
        store_->SetInt("Gone", 1);
        // Reset after the two set-up writes and before watching starts, so each test counts from
        // zero.
        g_transactionCommitsSeen = 0;
        g_killAtTransactionCommit = 0;
        WriteBoundary::Watch(&CountTransactionCommits);
    }
    // Without this the watcher would stay installed for tests that do not use the fixture.
    ~StoreTransactionTest() override { WriteBoundary::Watch(nullptr); }

    std::unique_ptr<KeyValueStore> File() const { return KeyValueStore::Open(path_); }

    engine::TraceRecorder traces_;
    TempDir dir_;
    std::string path_ = dir_.File("prefs.sqlite");
    // Depends on path_, which depends on dir_, so the declaration order of these members has to
    // stay.
    std::unique_ptr<KeyValueStore> store_ = KeyValueStore::Open(path_);
};

TEST_F(StoreTransactionTest, ItsChangesReachTheFileInOneCommitWhenItEnds) {
    {
        StoreTransaction payment(*store_);
        EXPECT_TRUE(store_->InTransaction());
        EXPECT_TRUE(store_->SetInt("Coins", 40));
        EXPECT_TRUE(store_->SetString("Entry", "room 1"));
        EXPECT_TRUE(store_->DeleteKey("Gone"));
        EXPECT_EQ(store_->GetInt("Coins", 0), 40) << "reads inside see the changes";
        EXPECT_FALSE(store_->HasKey("Gone"));
        // Declared after `payment` and so destroyed before it: this reader is closed by the time
        // the transaction commits.
        const auto file = File();
        EXPECT_EQ(file->GetInt("Coins", 0), 100) << "nothing is written before the end";
        EXPECT_FALSE(file->HasKey("Entry"));
        EXPECT_TRUE(file->HasKey("Gone"));
        EXPECT_EQ(g_transactionCommitsSeen, 0);
    }
    EXPECT_FALSE(store_->InTransaction());
    EXPECT_EQ(g_transactionCommitsSeen, 1);
    const auto file = File();
    EXPECT_EQ(file->GetInt("Coins", 0), 40);
    EXPECT_EQ(file->GetString("Entry", ""), "room 1");
    EXPECT_FALSE(file->HasKey("Gone"));
}

TEST_F(StoreTransactionTest, AnInnerTransactionJoinsTheOuterOne) {
    {
        StoreTransaction outer(*store_);
        store_->SetInt("Coins", 40);
        {
            StoreTransaction inner(*store_);
            store_->SetInt("Diamonds", 5);
        }
        // Read between the two destructors, the one moment when a commit by the inner transaction
        // would show.
        EXPECT_FALSE(File()->HasKey("Diamonds")) << "the inner end committed";
        store_->SetInt("Level", 2);
    }
    EXPECT_EQ(g_transactionCommitsSeen, 1);
    const auto file = File();
    EXPECT_EQ(file->GetInt("Coins", 0), 40);
    EXPECT_EQ(file->GetInt("Diamonds", 0), 5);
    EXPECT_EQ(file->GetInt("Level", 0), 2);
}

TEST_F(StoreTransactionTest, ATransactionWithoutChangesWritesNothing) {
    { StoreTransaction nothing(*store_); }
    EXPECT_EQ(g_transactionCommitsSeen, 0);
}

TEST_F(StoreTransactionTest, WorkAfterItRunsOnceTheOutermostHasEnded) {
    std::vector<std::string> order;
    // No transaction is open here, so the work runs immediately instead of being queued.
    store_->AfterTransaction([&] { order.push_back("at once"); });
    {
        StoreTransaction outer(*store_);
        {
            StoreTransaction inner(*store_);
            store_->SetInt("Coins", 40);
            // Queued in the inner transaction but run after the outer one. Reading through File()
            // proves the commit came first: it gives 40, where an earlier run would give the
            // fixture's 100.
            store_->AfterTransaction([&] { order.push_back("file written: Coins " + std::to_string(File()->GetInt("Coins", 0))); });
        }
        order.push_back("inner ended");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"at once", "inner ended", "file written: Coins 40"}));
}

// The process killed at each commit in turn: before the transaction's commit the file has none of
// it, after it all of it.
TEST_F(StoreTransactionTest, AKillBeforeItsCommitLeavesNoneOfItAndAfterItAll) {
    // Killed at 1, the file has no Coins and reads 0; at 2 it has the 100 of the first commit and
    // no Entry. There is no third commit, so at 3 the child exits normally and leaves 40 with the
    // Entry.
    for (const int killAt : {1, 2, 3}) {
        SCOPED_TRACE("killed at commit " + std::to_string(killAt));
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child inherits the fixture's watcher through fork and needs only its own count
            // and kill point.
            g_transactionCommitsSeen = 0;
            g_killAtTransactionCommit = killAt;
            auto store = KeyValueStore::Open(path);
            store->SetInt("Coins", 100);  // commit 1
            {
                StoreTransaction payment(*store);
                store->SetInt("Coins", 40);
                store->SetString("Entry", "room 1");
            }  // commit 2
            // Leaves without running the destructors of the inherited fixture, whose files belong
            // to the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(WIFSIGNALED(status), killAt <= 2);
        const auto file = KeyValueStore::Open(path);
        const bool paid = killAt > 2;
        EXPECT_EQ(file->GetInt("Coins", 0), paid ? 40 : (killAt == 2 ? 100 : 0));
        EXPECT_EQ(file->HasKey("Entry"), paid);
    }
}

// A full disk under the commit: every change of the transaction waits in memory, and they reach
// the file together with the next write that can be made.
TEST(StoreTransactionFaultTest, AFailedCommitKeepsAllItsChangesAndRetriesThemTogether) {
    engine::TraceRecorder traces;
    const FailingFileSystem fileSystem;
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    auto store = KeyValueStore::Open(path);
    // Committed before the fault begins, so the file has a known older value to compare with.
    store->SetInt("Coins", 100);

    FailingFileSystem::Set(FailingFileSystem::Fault::DiskFull);
    {
        StoreTransaction payment(*store);
        store->SetInt("Coins", 40);
        store->SetString("Entry", "room 1");
    }
    EXPECT_TRUE(store->WritesFailing());
    EXPECT_TRUE(store->IsPending("Coins"));
    EXPECT_TRUE(store->IsPending("Entry"));
    EXPECT_EQ(store->GetInt("Coins", 0), 40);
    // Both keys in one message show that the transaction failed as a unit, not write by write.
    EXPECT_TRUE(traces.Contains("log", "cannot write keys 'Coins', 'Entry'"));
    {
        // The inner scope closes this reader before writing resumes.
        const auto file = KeyValueStore::Open(path);
        EXPECT_EQ(file->GetInt("Coins", 0), 100);
        EXPECT_FALSE(file->HasKey("Entry"));
    }

    FailingFileSystem::Set(FailingFileSystem::Fault::None);
    // "Level" was not part of the failed transaction, so finding Coins and Entry in the file below
    // shows that this write carried them along.
    EXPECT_TRUE(store->SetInt("Level", 3));
    EXPECT_FALSE(store->WritesFailing());
    EXPECT_TRUE(traces.Contains("log", "saved every change that had failed before"));
    const auto file = KeyValueStore::Open(path);
    EXPECT_EQ(file->GetInt("Coins", 0), 40);
    EXPECT_EQ(file->GetString("Entry", ""), "room 1");
    EXPECT_EQ(file->GetInt("Level", 0), 3);
}

}  // namespace
