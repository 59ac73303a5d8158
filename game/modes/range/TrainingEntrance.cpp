/*
 * Loads and unloads the range scene asynchronously and switches the menu's canvas the opposite
 * way, with isInside deciding whether a request has anything to do.
 */
#include "game/modes/range/TrainingEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

bool TrainingEntrance::isInside() const {
    const engine::World& world = engine::World::Current();
    if (world.FindScene(scene)) return true;
    // A scene still loading counts as inside, so a second Enter before it arrives does not load it
    // again.
    return world.IsLoadingScene(scene);
}

void TrainingEntrance::Enter() {
    if (isInside()) return;
    engine::SceneManager::LoadSceneAsync(scene);
    if (engine::GameObject* canvas = menuCanvas.Get()) canvas->SetActive(false);
}

void TrainingEntrance::Leave() {
    if (!isInside()) return;
    engine::SceneManager::UnloadSceneAsync(scene);
    if (engine::GameObject* canvas = menuCanvas.Get()) canvas->SetActive(true);
    uifw::CallBindings(onLeave, "TrainingEntrance");
}
