// One frame of the main menu with the popup "Fortune Wheel" open and its free wheel spinning at
// the running speed: the spinner turns the disc and its eight sectors every frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/FreshMenu.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"

namespace {

void BM_SpinningWheelFrame(benchmark::State& state) {
    FreshMenu menu("wheel");
    if (!menu.Start(state)) return;
    menu.Frames(10);
    // A fresh profile opens a tutorial card first: put it away, as the player does.
    while (uifw::Popup* top = uifw::PopupStack::Top()) {
        top->Hide();
        menu.Frames(30);
    }
    engine::FindObjectOfType<PopupHub>()->Open(PopupHub::kFortuneWheel);
    menu.Frames(30);
    auto* wheel = engine::FindObjectOfType<MiniGame::FreeWheel>();
    if (!wheel) {
        state.SkipWithError("the popup \"Fortune Wheel\" did not open");
        return;
    }
    wheel->PressSpin();  // the day's free spin; never stopped, so it runs as long as the benchmark
    menu.Frames(90);     // past the speed-up

    const long long before = AllocationCount();
    for (auto _ : state) menu.Frames(1);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    if (!wheel->spinner->IsRunning()) state.SkipWithError("the wheel stopped during the benchmark");
}
BENCHMARK(BM_SpinningWheelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
