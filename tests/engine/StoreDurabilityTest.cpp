#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StoreRawDatabase.h"
#include "engine/prefs/KeyValueStore.h"
#include "support/engine/FailingFileSystem.h"
#include "support/engine/TempDir.h"

using engine::KeyValueStore;
using Fault = FailingFileSystem::Fault;

namespace {

// Enough writes that the log is checkpointed into the main file several times before the kill.
constexpr std::size_t kAcksBeforeKill = 1500;
constexpr std::int32_t kWriteLimit = 1000000;

std::string IntKey(std::int32_t i) { return "int." + std::to_string(i); }
std::string TextKey(std::int32_t i) { return "text." + std::to_string(i); }
std::string TextValue(std::int32_t i) { return "value number " + std::to_string(i); }

// The child: writes until killed, telling the parent about each write once its set returned.
[[noreturn]] void WriteUntilKilled(const std::string& path, int ackPipe) {
    auto store = KeyValueStore::Open(path);
    for (std::int32_t i = 0; i < kWriteLimit; ++i) {
        store->SetInt(IntKey(i), i);
        store->SetString(TextKey(i), TextValue(i));
        store->SetInt("last", i);
        if (write(ackPipe, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) break;
    }
    _exit(0);
}

template <typename Message>
bool ReadMessage(int pipe, Message& message) {
    auto* bytes = reinterpret_cast<char*>(&message);
    std::size_t got = 0;
    while (got < sizeof message) {
        const ssize_t n = read(pipe, bytes + got, sizeof message - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Runs `writer` (which never returns) in a forked child that sends messages down a pipe, and
// kills it after `killAfter` of them. Messages still in the pipe after the kill were sent before
// it, so they are read to the end and count too.
template <typename Message, typename Writer>
std::vector<Message> CollectUntilKilled(std::size_t killAfter, Writer writer) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        writer(fds[1]);
    }
    close(fds[1]);
    std::vector<Message> messages;
    for (Message message{}; child != -1 && ReadMessage(fds[0], message);) {
        messages.push_back(message);
        if (messages.size() == killAfter) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed mid-stream";
    EXPECT_GE(messages.size(), killAfter);
    return messages;
}

TEST(StoreDurabilityTest, AcknowledgedWritesSurviveSigkill) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    const std::vector<std::int32_t> acked =
        CollectUntilKilled<std::int32_t>(kAcksBeforeKill, [&](int pipe) { WriteUntilKilled(path, pipe); });
    ASSERT_GE(acked.size(), kAcksBeforeKill);

    auto store = KeyValueStore::Open(path);
    ASSERT_EQ(store->Path(), path);
    for (std::int32_t i : acked) {
        ASSERT_EQ(store->GetInt(IntKey(i), -1), i);
        ASSERT_EQ(store->GetString(TextKey(i), ""), TextValue(i));
    }
    EXPECT_GE(store->GetInt("last", -1), acked.back());
    store.reset();
    EXPECT_EQ(StoreRawDatabase(path).QueryText("PRAGMA integrity_check"), "ok");
}

// Writes under a failing file system: between kFaultStart and kFaultEnd the disk is full, or
// the store is opened again on a file it may only read, and opened once more after.
constexpr std::int32_t kFaultStart = 300;
constexpr std::int32_t kFaultEnd = 400;
constexpr std::size_t kReportsBeforeKill = 700;

struct FaultCase {
    const char* name;
    Fault fault;
    bool reopen;              // the fault comes with a fresh open of the store
    bool failedWritesRecover;  // once it ends, the writes that failed reach the file after all
};

const FaultCase kFaultCases[] = {
    {"DiskFull", Fault::DiskFull, false, true},
    {"ReadOnlyReopen", Fault::ReadOnly, true, false},
};

// What the child says of each round of writes: whether every set of it returned true.
struct WriteReport {
    std::int32_t round;
    std::int32_t saved;
};

[[noreturn]] void WriteThroughFaultUntilKilled(const std::string& path, const FaultCase& fault, int reportPipe) {
    const FailingFileSystem fileSystem;
    auto store = KeyValueStore::Open(path);
    const auto change = [&](Fault now) {
        if (fault.reopen) store.reset();
        FailingFileSystem::Set(now);
        if (fault.reopen) store = KeyValueStore::Open(path);
    };
    for (std::int32_t i = 0; i < kWriteLimit; ++i) {
        if (i == kFaultStart) change(fault.fault);
        if (i == kFaultEnd) change(Fault::None);
        const bool intSaved = store->SetInt(IntKey(i), i);
        const bool textSaved = store->SetString(TextKey(i), TextValue(i));
        const WriteReport report{i, intSaved && textSaved};
        if (write(reportPipe, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) break;
    }
    _exit(0);
}

class StoreFaultDurabilityTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StoreFaultDurabilityTest, NothingAcknowledgedIsMissingAfterFaultAndSigkill) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    const std::vector<WriteReport> reports = CollectUntilKilled<WriteReport>(
        kReportsBeforeKill, [&](int pipe) { WriteThroughFaultUntilKilled(path, GetParam(), pipe); });
    ASSERT_GE(reports.size(), kReportsBeforeKill);

    auto store = KeyValueStore::Open(path);
    ASSERT_EQ(store->Path(), path);
    std::size_t failed = 0;
    for (const WriteReport& report : reports) {
        const bool inFault = report.round >= kFaultStart && report.round < kFaultEnd;
        EXPECT_EQ(report.saved != 0, !inFault) << "round " << report.round << " was acknowledged wrongly";
        const bool mustBeThere = report.saved || GetParam().failedWritesRecover;
        failed += !report.saved;
        if (mustBeThere) {
            ASSERT_EQ(store->GetInt(IntKey(report.round), -1), report.round) << "round " << report.round;
            ASSERT_EQ(store->GetString(TextKey(report.round), ""), TextValue(report.round));
        } else {
            EXPECT_FALSE(store->HasKey(IntKey(report.round))) << "an unsaved round " << report.round << " reached the file";
        }
    }
    EXPECT_EQ(failed, static_cast<std::size_t>(kFaultEnd - kFaultStart));
    store.reset();
    EXPECT_EQ(StoreRawDatabase(path).QueryText("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultDurabilityTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
