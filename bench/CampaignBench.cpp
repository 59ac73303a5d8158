// The campaign's levels: loading a level scene beside loading the range in the same run, and one
// steady frame of the hardest level, whose targets all patrol.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameSetup.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"
#include "game/data/LevelList.h"
#include "game/modes/pve/PveCtrl.h"

namespace {

constexpr int kHardestLevel = 50;

// Chooses the level as the info card's Start does, so that its controller and HUD start on it.
bool ChooseLevel(engine::World& world, int number, benchmark::State& state) {
    engine::RunState::ResetAll();
    std::string error;
    const Pve::LevelList* list = Pve::LevelList::Find("Campaign", world.content(), error);
    const Pve::LevelAsset* level = list ? list->Level(number) : nullptr;
    if (!level) {
        state.SkipWithError(error.empty() ? "the campaign has no such level" : error.c_str());
        return false;
    }
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(level);
    return true;
}

// Loads the scene, steps until it is active, unloads it and steps once more; returns the seconds.
double LoadAndUnload(engine::World& world, const std::string& scene) {
    const auto start = std::chrono::steady_clock::now();
    const auto operation = world.LoadSceneAsync(scene);
    while (!operation->isDone) world.Step(kBenchFrame);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    world.UnloadSceneAsync(scene);
    world.Step(kBenchFrame);
    return took.count();
}

// The time reported is the level's load; `ratio_to_range` divides it by the range's load,
// taken in turn with it in the same iterations.
void BM_LoadLevelAgainstRange(benchmark::State& state) {
    SetUpGame();
    engine::World world;
    const int number = static_cast<int>(state.range(0));
    if (!ChooseLevel(world, number, state)) return;
    const std::string scene = "Level - " + std::to_string(number);
    double levelSeconds = 0;
    double rangeSeconds = 0;
    for (auto _ : state) {
        const double level = LoadAndUnload(world, scene);
        rangeSeconds += LoadAndUnload(world, "Range");
        levelSeconds += level;
        state.SetIterationTime(level);
    }
    state.counters["ratio_to_range"] = benchmark::Counter(levelSeconds / rangeSeconds);
}
BENCHMARK(BM_LoadLevelAgainstRange)->Arg(1)->Arg(kHardestLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The hardest level while the player looks on: the targets patrol, the HUD shows the level.
void BM_HardestLevelFrame(benchmark::State& state) {
    SetUpGame();
    engine::World world;
    if (!ChooseLevel(world, kHardestLevel, state)) return;
    const auto operation = world.LoadSceneAsync("Level - " + std::to_string(kHardestLevel));
    while (!operation->isDone) world.Step(kBenchFrame);
    for (int i = 0; i < 10; ++i) world.Step(kBenchFrame);  // past every Start
    if (!engine::FindObjectOfType<Pve::PveCtrl>()) {
        state.SkipWithError("the level has no PveCtrl");
        return;
    }

    const engine::Transform& patrol = engine::GameObject::Find("Targets/Target 1/Body")->transform();
    const engine::Vector3 start = patrol.position();

    const long long before = AllocationCount();
    for (auto _ : state) world.Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    const engine::Vector3 end = patrol.position();
    if (start.x == end.x && start.y == end.y && start.z == end.z) state.SkipWithError("the targets stood still");
}
BENCHMARK(BM_HardestLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
