/*
 * Resolves a slash-joined path in three stages. The text before the first slash picks a loaded
 * scene, the next name picks one of its roots, and whatever is left goes to that root's
 * Transform::Find in one piece. Each failure returns null with a message in error, while success
 * leaves error untouched.
 */
#include "uifw/ObjectPath.h"

#include "engine/core/World.h"

namespace uifw {
namespace {

engine::GameObject* FindRoot(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* root : scene.rootObjects())
        if (root->name() == name) return root;
    return nullptr;
}

}  // namespace

engine::GameObject* FindObjectAtPath(const engine::World& world, std::string_view path, std::string& error) {
    const std::size_t sceneEnd = path.find('/');
    const std::string_view sceneName = path.substr(0, sceneEnd);
    const engine::Scene* scene = world.FindScene(sceneName);
    if (!scene) {
        error = "no loaded scene named \"" + std::string(sceneName) + "\" (path \"" + std::string(path) + "\")";
        return nullptr;
    }
    // For "Main/Canvas/Home" this is "Canvas/Home" and rootEnd is 6. A bare scene name leaves it
    // empty and ends in the no-object error.
    const std::string_view below = sceneEnd == std::string_view::npos ? std::string_view() : path.substr(sceneEnd + 1);
    const std::size_t rootEnd = below.find('/');
    engine::GameObject* object = below.empty() ? nullptr : FindRoot(*scene, below.substr(0, rootEnd));
    if (object && rootEnd != std::string_view::npos) {
        const engine::Transform* found = object->transform().Find(below.substr(rootEnd + 1));
        object = found ? &found->gameObject() : nullptr;
    }
    if (!object) error = "no object at \"" + std::string(path) + "\"";
    return object;
}

}  // namespace uifw
