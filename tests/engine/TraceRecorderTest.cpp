#include "engine/system/TraceRecorder.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(inner.Records("log"), Records{"[info] inner"});
    }
    engine::Log::Info("outer");
    EXPECT_EQ(outer.Records("log"), Records{"[info] outer"});
}

TEST_F(TraceRecorderTest, WithoutASinkNothingIsKept) {
    engine::TraceSink* previous = engine::TraceSink::Install(nullptr);
    for (int i = 0; i < 1000; ++i) engine::Log::Info("unheard " + std::to_string(i));
    const engine::TraceRecorder later;
    engine::Log::Info("heard");
    EXPECT_EQ(later.Records("log"), Records{"[info] heard"});
    engine::TraceSink::Install(previous);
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
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(traces.Count("event"), std::size_t{kThreads * kEach});
}

}  // namespace
