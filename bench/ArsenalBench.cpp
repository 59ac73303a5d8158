// One frame of the main menu on its arsenal page: every item's lock cover and in-use mark, the
// loadout showcase following the equipped scope, and the turning models.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/FreshMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameData.h"

namespace {

void BM_ArsenalPageFrame(benchmark::State& state) {
    FreshMenu menu("arsenal");
    GameData::SetTutorialIndex(3);  // past the tutorial's cards
    if (!menu.Start(state)) return;
    menu.Frames(10);
    // Look-ups see active objects only: the page is found below the canvas.
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* page = canvas ? canvas->transform().Find("Arsenal") : nullptr;
    if (!page) {
        state.SkipWithError("the main menu has no arsenal page");
        return;
    }
    page->gameObject().SetActive(true);
    menu.Frames(10);  // past every item's start

    const long long before = AllocationCount();
    for (auto _ : state) menu.world().Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ArsenalPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
