/*
 * Builds a scene name from the current level or room, starts an asynchronous load that is held
 * back, and waits for its end in a coroutine. ActivateLoadedScene releases the hold; only then can
 * the load finish and the coroutine hide the menu or report the failure. The name kept for each
 * mode is what the Destroy methods later unload.
 */
#include "game/modes/flow/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/PopupHub.h"

std::string SceneLoader::PveSceneName(int level) { return "Level - " + std::to_string(level); }

// Room 3 with variant 2 gives "PvpRoom 3-2"; a scene must carry exactly that name to be found.
std::string SceneLoader::PvpSceneName(int roomId, int variant) {
    return "PvpRoom " + std::to_string(roomId) + "-" + std::to_string(variant);
}

void SceneLoader::LoadPveScene() {
    const auto& level = Pve::LevelAsset::CurrentLevelAsset;
    if (!level) {
        engine::Log::Error("SceneLoader: no level is chosen, so there is no level scene to load");
        return;
    }
    _currentPveSceneName = PveSceneName(level->level);
    StartLoad(_currentPveSceneName);
}

void SceneLoader::LoadPvpScene() {
    const auto& room = Pvp::RoomManager::CurrentRoomSetting;
    if (!room) {
        engine::Log::Error("SceneLoader: no room is entered, so there is no duel scene to load");
        return;
    }
    // The upper bound is exclusive: with two variants this is Range(1, 3), which draws 1 or 2. The
    // name is stored because the draw could not be repeated at unload.
    _currentPvpSceneName = PvpSceneName(room->id, engine::Random::Range(1, kPvpSceneVariants + 1));
    StartLoad(_currentPvpSceneName);
}

void SceneLoader::StartLoad(const std::string& sceneName) {
    AsyncOperation = engine::SceneManager::LoadSceneAsync(sceneName);
    AsyncOperation->allowSceneActivation = false;
    // The coroutine gets its own shared pointer, so it goes on watching this load even if a later
    // one replaces AsyncOperation.
    StartCoroutine(WaitForLoad(AsyncOperation));
}

// A load ends either way within a few frames of its activation being allowed: the engine builds
// a scene a few roots a frame and reports a missing or broken one as failed.
engine::Routine SceneLoader::WaitForLoad(std::shared_ptr<engine::SceneOperation> operation) {
    while (!operation->isDone) co_await engine::NextFrame{};
    if (!operation->failed) {
        // The menu goes only once the scene is done, so it stays active for as long as the load is
        // held.
        ShowMenu(false);
        co_return;
    }
    engine::Log::Error("SceneLoader: the scene \"" + operation->sceneName + "\" did not load: " + operation->error);
    ShowMenu(true);
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->SayToolTip(kLevelLoadFailed, {operation->sceneName});
}

void SceneLoader::ShowMenu(bool shown) {
    if (engine::GameObject* canvas = menuCanvas.Get()) canvas->SetActive(shown);
}

void SceneLoader::ActivateLoadedScene() {
    if (AsyncOperation) AsyncOperation->allowSceneActivation = true;
}

void SceneLoader::DestroyPveScene() {
    Unload(_currentPveSceneName);
    ShowMenu(true);
}
void SceneLoader::DestroyPvpScene() {
    Unload(_currentPvpSceneName);
    ShowMenu(true);
}

// An empty name means that the mode has loaded nothing yet. Names are not cleared after an unload,
// so the lookup is what makes a second call do nothing.
void SceneLoader::Unload(const std::string& sceneName) {
    if (!sceneName.empty() && engine::SceneManager::GetSceneByName(sceneName))
        engine::SceneManager::UnloadSceneAsync(sceneName);
}
