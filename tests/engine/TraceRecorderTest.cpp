/*
 * Checks the recorder that collects trace lines by kind while it is the installed sink.
 * Constructing one installs it, and destroying it puts back the sink that was there before, so
 * recorders can be nested. Log lines arrive through the same sink under the kind "log", with their
 * level in front. With no sink installed, lines are dropped and take up no memory.
 */
#include "engine/system/TraceRecorder.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/system/Log.h"

namespace {

using Records = std::vector<std::string>;

class TraceRecorderTest : public ::testing::Test {
protected:
    TraceRecorderTest() { engine::Log::SetEchoToStderr(false); }
};

TEST_F(TraceRecorderTest, KeepsEachKindApartOldestFirst) {
    const engine::TraceRecorder traces;
    engine::TraceSink::Write("bus", "PlayerFire");
    engine::Log::Warning("careful");
    engine::TraceSink::Write("bus", "PlayerBulletHit true 10");
    EXPECT_EQ(traces.Records("bus"), (Records{"PlayerFire", "PlayerBulletHit true 10"}));
    EXPECT_EQ(traces.Records("log"), (Records{"[warning] careful"}));
    EXPECT_EQ(traces.Count("sound"), 0u);
    EXPECT_TRUE(traces.Contains("bus", "true 10"));
    EXPECT_FALSE(traces.Contains("log", "PlayerFire"));
}

TEST_F(TraceRecorderTest, ARecorderPutsBackTheSinkItReplaced) {
    const engine::TraceRecorder outer;
    {
        const engine::TraceRecorder inner;
        engine::Log::Info("inner");
        // The outer recorder must not hear this line; its own check below expects a single record.
        EXPECT_EQ(inner.Records("log"), Records{"[info] inner"});
    }
    engine::Log::Info("outer");
    EXPECT_EQ(outer.Records("log"), Records{"[info] outer"});
}

// The heap in use, in bytes (the sanitizers' allocator reports none, and the check holds trivially).
std::size_t HeapInUse() { return mallinfo2().uordblks; }

TEST_F(TraceRecorderTest, WithoutASinkTheLogKeepsNothing) {
    // The old sink is kept and put back further down, so that the other tests find it as it was.
    engine::TraceSink* previous = engine::TraceSink::Install(nullptr);
    const std::string line(100, 'x');
    engine::Log::Info(line);  // the log's own state is made once
    const std::size_t before = HeapInUse();
    for (int i = 0; i < 20000; ++i) engine::Log::Info(line);
    const std::size_t after = HeapInUse();
    // Installed after the flood, it must hold just the one line written from here on and none from
    // before.
    const engine::TraceRecorder later;
    engine::Log::Info("heard");
    engine::TraceSink::Install(previous);
    // Keeping the lines would take at least 2,000,000 bytes, far above the 65,536 allowed here for
    // unrelated allocations.
    EXPECT_LT(after, before + 64 * 1024) << "20000 lines of 100 bytes were kept somewhere";
    EXPECT_EQ(later.Records("log"), Records{"[info] heard"});
}

TEST_F(TraceRecorderTest, ClearingForgetsEveryKind) {
    engine::TraceRecorder traces;
    engine::TraceSink::Write("haptic", "selection");
    engine::Log::Info("line");
    traces.Clear();
    EXPECT_EQ(traces.Count("haptic"), 0u);
    EXPECT_EQ(traces.Count("log"), 0u);
}

TEST_F(TraceRecorderTest, RecordsFromSeveralThreadsAreAllKept) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    const engine::TraceRecorder traces;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kEach; ++i) engine::TraceSink::Write("event", "tick");
        });
    // All writers must have finished before the count is read. An append lost between threads
    // would leave it below 2000.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(traces.Count("event"), std::size_t{kThreads * kEach});
}

}  // namespace
