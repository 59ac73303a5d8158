#include "app/headless/HeadlessRunner.h"

#include "app/headless/ScenarioRunner.h"
#include "app/headless/ScriptFile.h"
#include "app/headless/NetworkInspectables.h"
#include "app/headless/TimeInspectables.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/GameStartup.h"
#include "sdk/ads/AdsInspectables.h"
#include "sdk/store/Store.h"

namespace {

constexpr int kAllHeld = 0;
constexpr int kCheckFailed = 1;
constexpr int kBadScript = 2;
constexpr int kCannotStart = 3;

// The profile of this run: a store of its own in the data directory, read afresh, so that a run
// never sees what an earlier run in the same process left in memory.
class RunProfile {
public:
    RunProfile() {
        engine::Prefs::Use(engine::KeyValueStore::Open(engine::AppPaths::DataFile("prefs.sqlite")));
        engine::RunState::ResetAll();
    }
    ~RunProfile() { engine::Prefs::Close(); }
    RunProfile(const RunProfile&) = delete;
    RunProfile& operator=(const RunProfile&) = delete;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    std::ostream& errors = *options.errors;
    const auto script = ScriptFile::Read(options.scriptPath, errors);
    if (!script) return kBadScript;

    const RunProfile profile;
    TimeInspectables::Register();
    NetworkInspectables::Register();
    sdk::ads::AdsInspectables::Register();
    // No one is at a headless run's store sheet: a simulated buyer pays unless the script says otherwise.
    sdk::store::Store::SetOutcome(sdk::store::Outcome::Complete);
    if (options.seed) engine::Random::Seed(*options.seed);
    engine::World world;
    ScenarioRunner runner(world, *options.output);
    std::string startError;
    if (!StartGame(world, startError)) {
        errors << "the game cannot start: " << startError << '\n';
        world.Shutdown();
        return kCannotStart;
    }
    const auto failure = runner.Run(script->commands);
    world.Shutdown();
    options.output->flush();
    if (failure) {
        ScriptFile::Report(errors, options.scriptPath, *failure);
        return kCheckFailed;
    }
    return kAllHeld;
}
