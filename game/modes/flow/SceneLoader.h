#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

// Loads the play scenes of the two modes over the menu and unloads them when the mode is left.
// A load is held before activation until the UI says to activate it, so a mode scene can be
// built behind a loading screen. The menu canvas is put away while a level or duel scene is
// active; a scene that does not load is named in a tool tip and the menu stays.
class SceneLoader : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SceneLoader";
    static void Describe(engine::FieldSet<SceneLoader>& fields) {
        fields.Field("menuCanvas", &SceneLoader::menuCanvas)
            .Field("_currentPvpSceneName", &SceneLoader::_currentPvpSceneName)
            .Field("_currentPveSceneName", &SceneLoader::_currentPveSceneName)
            .Method("LoadPveScene", &SceneLoader::LoadPveScene)
            .Method("LoadPvpScene", &SceneLoader::LoadPvpScene)
            .Method("ActivateLoadedScene", &SceneLoader::ActivateLoadedScene)
            .Method("DestroyPveScene", &SceneLoader::DestroyPveScene)
            .Method("DestroyPvpScene", &SceneLoader::DestroyPvpScene);
    }

    // Loading, held before activation: the current campaign level's scene, or one of the two
    // variants of the current duel room's scene, drawn at random at each load.
    void LoadPveScene();
    void LoadPvpScene();
    // Lets the latest load finish and activate its scene.
    void ActivateLoadedScene();

    // Unloading the scene last loaded for a mode; nothing when it is not loaded (never, or left
    // already). Leaving a level or a duel brings the menu canvas back.
    void DestroyPveScene();
    void DestroyPvpScene();

    static std::string PveSceneName(int level);
    static std::string PvpSceneName(int roomId, int variant);  // variant 1 to kPvpSceneVariants
    static constexpr int kPvpSceneVariants = 2;
    static constexpr const char* kLevelLoadFailed = "\"{0}\" could not be loaded.";  // "{0}": the scene

    engine::Handle<engine::GameObject> menuCanvas;  // hidden while a level or duel scene is active

    std::shared_ptr<engine::SceneOperation> AsyncOperation;
    std::string _currentPvpSceneName;
    std::string _currentPveSceneName;

private:
    void StartLoad(const std::string& sceneName);
    static void Unload(const std::string& sceneName);
    engine::Routine WaitForLoad(std::shared_ptr<engine::SceneOperation> operation);
    void ShowMenu(bool shown);
};
