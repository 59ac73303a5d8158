#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StoreRawDatabase.h"
#include "engine/store/KeyValueStore.h"
#include "support/engine/TempDir.h"

using engine::KeyValueStore;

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

bool ReadAck(int pipe, std::int32_t& ack) {
    auto* bytes = reinterpret_cast<char*>(&ack);
    std::size_t got = 0;
    while (got < sizeof ack) {
        const ssize_t n = read(pipe, bytes + got, sizeof ack - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(StoreDurabilityTest, AcknowledgedWritesSurviveSigkill) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(path, fds[1]);
    }
    close(fds[1]);

    // Acks still in the pipe after the kill were acknowledged too, so read on to the end.
    std::vector<std::int32_t> acked;
    for (std::int32_t ack = 0; ReadAck(fds[0], ack);) {
        acked.push_back(ack);
        if (acked.size() == kAcksBeforeKill) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed mid-stream";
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

}  // namespace
