// The duel: a steady frame of the rival's show with its allocations counted.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameSetup.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/system/RunState.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The rival's figure alone while it aims and while its shot is on the target camera, over the
// duel target: its state machine, curves and routines, without the rest of the duel.
void BM_RivalShowFrame(benchmark::State& state) {
    SetUpGame();
    engine::RunState::ResetAll();
    engine::World world;
    std::string error;
    const engine::Template* figure = world.content().FindTemplate("RivalFigure", error);
    const engine::Template* targets = figure ? world.content().FindTemplate("DuelTargets", error) : nullptr;
    if (!targets) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Instantiate(*targets);
    engine::Instantiate(*figure);
    // Arg 0: 1 s into the aim; Arg 1: 1 s after the cut to the target.
    const int lead = state.range(0) == 0 ? 60 : 390;
    for (int frame = 0; frame < lead; ++frame) world.Step(kFrame);
    const long long before = AllocationCount();
    for (auto _ : state) world.Step(kFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RivalShowFrame)->Arg(0)->Arg(1)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
