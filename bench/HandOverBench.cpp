// The cost of one service notification, from the service's thread to the main thread, against
// calling the same handler directly on the main thread. Each iteration is one frame in which a
// service delivers `range(0)` notifications.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/system/RunState.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServiceThread.h"

namespace {

struct Counter {
    long handled = 0;
    void Handle() { ++handled; }
};

void BM_NotificationDirect(benchmark::State& state) {
    const auto perFrame = static_cast<int>(state.range(0));
    Counter counter;
    std::vector<std::function<void()>> handlers;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) handlers.emplace_back([&counter] { counter.Handle(); });
        for (auto& handler : handlers) handler();
        handlers.clear();
    }
    benchmark::DoNotOptimize(counter.handled);
    state.SetItemsProcessed(state.iterations() * perFrame);
}

void BM_NotificationHandOver(benchmark::State& state) {
    const auto perFrame = static_cast<int>(state.range(0));
    engine::RunState::ResetAll();
    sdk::ServiceThread service("bench");
    Counter counter;
    double time = 0;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i)
            service.Schedule(0, [&counter] { sdk::HandOver::Post([&counter] { counter.Handle(); }); });
        time += 1.0 / 60.0;
        sdk::ServiceClock::AdvanceTo(time);
        sdk::HandOver::Drain();
    }
    if (counter.handled != state.iterations() * perFrame) state.SkipWithError("notifications were lost");
    state.SetItemsProcessed(state.iterations() * perFrame);
    engine::RunState::ResetAll();
}

// A frame in which no service has anything due: what every frame pays for the pump.
void BM_IdleFrame(benchmark::State& state) {
    engine::RunState::ResetAll();
    sdk::ServiceThread service("bench");
    service.Schedule(1e9, [] {});
    double time = 0;
    for (auto _ : state) {
        time += 1.0 / 60.0;
        sdk::ServiceClock::AdvanceTo(time);
        sdk::HandOver::Drain();
    }
    engine::RunState::ResetAll();
}

}  // namespace

BENCHMARK(BM_NotificationDirect)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BM_NotificationHandOver)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BM_IdleFrame);
