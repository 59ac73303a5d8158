// One frame of the main menu with the popup "Fortune Wheel" open and its free wheel spinning at
// the running speed: the spinner turns the disc and its eight sectors every frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchFile.h"
#include "bench/GameSetup.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/ui/PopupHub.h"

namespace {

void Step(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
}

void BM_SpinningWheelFrame(benchmark::State& state) {
    SetUpGame();
    BenchFile file("wheel");
    engine::Prefs::Use(engine::KeyValueStore::Open(file.Path()));
    engine::RunState::ResetAll();
    engine::World world;
    std::string error;
    if (!StartOnMenu(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::FindObjectOfType<PopupHub>()->OpenFortuneWheel();
    Step(world, 30);
    auto* wheel = engine::FindObjectOfType<MiniGame::FreeWheel>();
    if (!wheel) {
        state.SkipWithError("the popup \"Fortune Wheel\" did not open");
        return;
    }
    wheel->PressSpin();  // the day's free spin; never stopped, so it runs as long as the benchmark
    Step(world, 90);     // past the speed-up

    const long long before = AllocationCount();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    if (!wheel->spinner->IsRunning()) state.SkipWithError("the wheel stopped during the benchmark");
    world.Shutdown();
    engine::Prefs::Close();
}
BENCHMARK(BM_SpinningWheelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
