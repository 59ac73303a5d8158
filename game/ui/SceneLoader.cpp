/*
 * Loads the current level's or room's scene asynchronously and holds it back until
 * ActivateLoadedScene lets it in. Both load methods build the scene's name, remember it for the
 * matching Destroy method and hand it to StartLoad, which keeps the running operation in
 * AsyncOperation for the later activation.
 */
#include "game/ui/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/data/LevelAsset.h"
#include "game/shooting/ballistics/RoomManager.h"

std::string SceneLoader::PveSceneName(int level) { return "Level - " + std::to_string(level); }

// Room 4 with variant 2 gives "PvpRoom 4-2".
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
    // The variant is drawn anew for each load, so the name must be kept: DestroyPvpScene could not
    // work it out again.
    _currentPvpSceneName = PvpSceneName(room->id, engine::Random::Range(1, 3));
    StartLoad(_currentPvpSceneName);
}

void SceneLoader::StartLoad(const std::string& sceneName) {
    AsyncOperation = engine::SceneManager::LoadSceneAsync(sceneName);
    AsyncOperation->allowSceneActivation = false;
    StartCoroutine(WaitForLoad(AsyncOperation));
}

// The operation is taken by value, so the coroutine shares its ownership and follows this load to
// its end even if a later StartLoad replaces AsyncOperation.
engine::Routine SceneLoader::WaitForLoad(std::shared_ptr<engine::SceneOperation> operation) {
    while (!operation->isDone) co_await engine::NextFrame{};
    if (operation->failed)
        engine::Log::Error("SceneLoader: the scene \"" + operation->sceneName + "\" did not load: " + operation->error);
}

void SceneLoader::ActivateLoadedScene() {
    if (AsyncOperation) AsyncOperation->allowSceneActivation = true;
}

void SceneLoader::DestroyPveScene() { Unload(_currentPveSceneName); }
void SceneLoader::DestroyPvpScene() { Unload(_currentPvpSceneName); }

void SceneLoader::Unload(const std::string& sceneName) {
    if (!sceneName.empty()) engine::SceneManager::UnloadSceneAsync(sceneName);
}
