#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {

// Scene loading as game code spells it. Loads are additive: scenes stack on the ones loaded.
class SceneManager {
public:
    static std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name) {
        return World::Current().LoadSceneAsync(name);
    }
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name) {
        return World::Current().UnloadSceneAsync(name);
    }
    static Scene* GetSceneByName(const std::string& name) { return World::Current().FindScene(name); }
    static Scene* GetActiveScene() { return World::Current().activeScene(); }
};

}  // namespace engine
