// The game's own hot paths: a profile setter (compare with the bare upsert of StoreBench in
// the same run), loading the range, one frame of the range with many patrolling targets, and
// one frame of the main menu while a popup grows in.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchFile.h"
#include "bench/FreshMenu.h"
#include "bench/GameSetup.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/data/GameData.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/shooting/bullet/BulletMoveTarget.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"

namespace {

void BM_ProfileSetter(benchmark::State& state) {
    SetUpGame();
    BenchFile file("profile");
    engine::Prefs::Use(engine::KeyValueStore::Open(file.Path()));
    engine::RunState::ResetAll();
    int value = 0;
    for (auto _ : state) GameData::SetEquipingScopeIndex(++value & 3);
    engine::Prefs::Close();
}
BENCHMARK(BM_ProfileSetter);

void RunUntilLoaded(engine::World& world, const std::shared_ptr<engine::SceneOperation>& operation) {
    while (!operation->isDone) world.Step(kBenchFrame);
}

void BM_LoadRange(benchmark::State& state) {
    SetUpGame();
    engine::World world;
    for (auto _ : state) {
        RunUntilLoaded(world, world.LoadSceneAsync("Range"));
        world.UnloadSceneAsync("Range");
        world.Step(kBenchFrame);
    }
}
BENCHMARK(BM_LoadRange)->Unit(benchmark::kMicrosecond);

// The range with `count` targets, all patrolling.
void BM_RangeFrame(benchmark::State& state) {
    SetUpGame();
    engine::World world;
    RunUntilLoaded(world, world.LoadSceneAsync("Range"));
    engine::GameObject* targets = engine::GameObject::Find("Targets");
    std::string error;
    const engine::Template* ringTarget = world.content().FindTemplate("RingTarget", error);
    while (static_cast<long long>(targets->GetComponentsInChildren<TargetConfig>().size()) < state.range(0)) {
        engine::GameObject* target = engine::Instantiate(*ringTarget, &targets->transform());
        auto* config = target->GetComponentInChildren<TargetConfig>();
        config->isLeft = config->isMove = true;
    }
    for (int i = 0; i < 10; ++i) world.Step(kBenchFrame);  // past every Start

    const long long before = AllocationCount();
    for (auto _ : state) world.Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RangeFrame)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The range while a bullet flies: its motion, camera animation and swept contacts every frame.
void BM_RangeFrameWithBulletInFlight(benchmark::State& state) {
    SetUpGame();
    engine::World world;
    RunUntilLoaded(world, world.LoadSceneAsync("Range"));
    for (int i = 0; i < 70; ++i) world.Step(kBenchFrame);  // past the rifle's first fire-rate window
    auto* solver = engine::FindObjectOfType<BulletDemo>();
    engine::GameObject* target = engine::GameObject::Find("Targets/Target 200m/Body");
    solver->Fire(target->transform().position(), target);
    auto* bullet = engine::FindObjectOfType<BulletMoveTarget>();
    bullet->moveTime = 1e6f;  // keep it in the air for as long as the benchmark runs
    for (int i = 0; i < 10; ++i) world.Step(kBenchFrame);

    const long long before = AllocationCount();
    for (auto _ : state) world.Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    if (!engine::FindObjectOfType<BulletMoveTarget>()) state.SkipWithError("the bullet landed during the benchmark");
}
BENCHMARK(BM_RangeFrameWithBulletInFlight)->Unit(benchmark::kMicrosecond);

// The main menu's home page with the tool tip on its way in: its scale and opacity change every
// frame, over the menu's counters, carousel and navigation.
void BM_MenuFrameWithPopupOpening(benchmark::State& state) {
    FreshMenu menu("menu");
    if (!menu.Start(state)) return;
    menu.Frames(10);
    // A fresh profile opens a tutorial card first: put it away, as the player does.
    while (uifw::Popup* top = uifw::PopupStack::Top()) {
        top->Hide();
        menu.Frames(30);
    }
    engine::FindObjectOfType<PopupHub>()->OpenToolTip("Ready");
    uifw::Popup* tip = uifw::PopupStack::Top();
    if (!tip) {
        state.SkipWithError("the tool tip did not open");
        return;
    }
    tip->transition.showDuration = 1e6f;  // it stays on its way in for as long as the benchmark runs
    tip->autoHideAfter = 0;
    menu.Frames(10);

    const long long before = AllocationCount();
    for (auto _ : state) menu.world().Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    if (!tip->isShown()) state.SkipWithError("the tool tip went during the benchmark");
}
BENCHMARK(BM_MenuFrameWithPopupOpening)->Unit(benchmark::kMicrosecond);

}  // namespace
