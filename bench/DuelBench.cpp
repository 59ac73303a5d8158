// The duel: a whole headless duel in game time per CPU second, and a steady frame in the middle
// of a turn (the player's, and the rival's while it aims) with its allocations counted.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "bench/AllocationCounter.h"
#include "bench/BenchFile.h"
#include "bench/GameSetup.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/GameStartup.h"
#include "game/data/RoomSetting.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/PopupHub.h"

namespace {

constexpr int kFirstRoom = 1;

// The game started on a profile of its own, as the duel autoplay plays it.
class StartedGame {
public:
    explicit StartedGame(const char* name) : file_(name) {
        SetUpGame();
        engine::Prefs::Use(engine::KeyValueStore::Open(file_.Path()));
        engine::RunState::ResetAll();
        started_ = StartGame(world_, error_);
    }
    ~StartedGame() {
        world_.Shutdown();
        engine::Prefs::Close();
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    bool started(benchmark::State& state) const {
        if (!started_) state.SkipWithError(error_.c_str());
        return started_;
    }
    engine::World& world() { return world_; }

private:
    BenchFile file_;
    engine::World world_;
    std::string error_;
    bool started_ = false;
};

void BM_WholeDuel(benchmark::State& state) {
    StartedGame game("duel");
    if (!game.started(state)) return;
    const PlayerModel player(1);
    DuelAttempt attempt(game.world(), player);
    double playSeconds = 0;
    std::clock_t cpu = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        engine::Random::Seed(seed++);
        std::string error;
        const std::clock_t start = std::clock();
        const auto duel = attempt.Play(kFirstRoom, error);
        cpu += std::clock() - start;
        if (!duel) {
            state.SkipWithError(error.c_str());
            return;
        }
        playSeconds += duel->playSeconds;
    }
    const double cpuSeconds = static_cast<double>(cpu) / CLOCKS_PER_SEC;
    state.counters["game_seconds_per_duel"] = benchmark::Counter(playSeconds / static_cast<double>(state.iterations()));
    state.counters["times_real_time"] = benchmark::Counter(cpuSeconds > 0 ? playSeconds / cpuSeconds : 0);
}
BENCHMARK(BM_WholeDuel)->Unit(benchmark::kMillisecond);

// Steps a duel of room 1 until the turn asked for has begun: Arg 0 the player's (its banner has
// gone and its timer runs), Arg 1 the rival's (its figure is out and aiming). Then the frames of
// that turn are measured: fewer than the rival's 5 s of aim, well within the player's 20 s.
void BM_DuelTurnFrame(benchmark::State& state) {
    StartedGame game("duel-turn");
    if (!game.started(state)) return;
    const bool rivals = state.range(0) == 1;
    engine::World& world = game.world();
    // Room 1 as the room selection lists it (once it has been made), made current as its entry does.
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->Open(PopupHub::kRoomSelection);
    for (int i = 0; i < 5; ++i) world.Step(kBenchFrame);
    for (const Pvp::RoomSetting& room : Pvp::RoomManager::RoomSettings)
        if (room.id == kFirstRoom) Pvp::RoomManager::CurrentRoomSetting = room;
    if (!Pvp::RoomManager::CurrentRoomSetting) {
        state.SkipWithError("the room selection has no room 1");
        return;
    }
    const auto operation = world.LoadSceneAsync("PvpRoom 1-1");
    while (!operation->isDone) world.Step(kBenchFrame);
    const auto turnBegun = [&] {
        const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
        if (!mode || !mode->_isTimmerEnabled || mode->isPlayersTurn == rivals) return false;
        const engine::GameObject* rival = engine::GameObject::Find("Rival");
        return !rivals || (rival && rival->activeInHierarchy());
    };
    for (int frame = 0; frame < 120 * 60 && !turnBegun(); ++frame) {
        // The player does not shoot: its turns run out and hand over to the rival.
        world.Step(kBenchFrame);
    }
    if (!turnBegun()) {
        state.SkipWithError("the turn never began");
        return;
    }
    const long long before = AllocationCount();
    for (auto _ : state) world.Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DuelTurnFrame)->Arg(0)->Arg(1)->Iterations(150)->Unit(benchmark::kMicrosecond);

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
    for (int frame = 0; frame < lead; ++frame) world.Step(kBenchFrame);
    const long long before = AllocationCount();
    for (auto _ : state) world.Step(kBenchFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RivalShowFrame)->Arg(0)->Arg(1)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
