// One frame of the main menu on its arsenal page: every item's lock cover and in-use mark, the
// loadout showcase following the equipped scope, and the turning models.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchFile.h"
#include "bench/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/GameStartup.h"
#include "game/data/GameData.h"

namespace {

void BM_ArsenalPageFrame(benchmark::State& state) {
    SetUpGame();
    BenchFile file("arsenal");
    engine::Prefs::Use(engine::KeyValueStore::Open(file.Path()));
    engine::RunState::ResetAll();
    GameData::SetTutorialIndex(3);  // past the tutorial's cards
    engine::World world;
    std::string error;
    if (!StartGame(world, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    // Look-ups see active objects only: the page is found below the canvas.
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* page = canvas ? canvas->transform().Find("Arsenal") : nullptr;
    if (!page) {
        state.SkipWithError("the main menu has no arsenal page");
        return;
    }
    page->gameObject().SetActive(true);
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);  // past every item's start

    const long long before = AllocationCount();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    world.Shutdown();
    engine::Prefs::Close();
}
BENCHMARK(BM_ArsenalPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
