/*
 * Puts the process-wide state in place, then starts the game on the world, and takes both down in
 * the opposite order. RunGround is the first member, so its store is open before the world exists
 * and closes after the world is gone.
 */
#include "app/headless/HeadlessGame.h"

#include "app/headless/NetworkInspectables.h"
#include "app/headless/TimeInspectables.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/GameStartup.h"
#include "sdk/ads/AdsInspectables.h"
#include "sdk/store/Store.h"

HeadlessGame::RunGround::RunGround(std::optional<std::uint64_t> seed) {
    engine::Prefs::Use(engine::KeyValueStore::Open(engine::AppPaths::DataFile("prefs.sqlite")));
    engine::RunState::ResetAll();
    TimeInspectables::Register();
    NetworkInspectables::Register();
    sdk::ads::AdsInspectables::Register();
    // No one is at a headless run's store sheet: a simulated buyer pays unless the script says otherwise.
    sdk::store::Store::SetOutcome(sdk::store::Outcome::Complete);
    if (seed) engine::Random::Seed(*seed);
}

HeadlessGame::RunGround::~RunGround() { engine::Prefs::Close(); }

HeadlessGame::HeadlessGame(std::optional<std::uint64_t> seed, std::ostream& output)
    : ground_(seed), runner_(world_, output) {
    started_ = StartGame(world_, startError_);
}

// The body runs before the members are destroyed, so the store is still open for what the shutdown
// writes.
HeadlessGame::~HeadlessGame() { world_.Shutdown(); }
