#include "app/headless/ObjectPaths.h"

#include "engine/core/World.h"

namespace {

engine::GameObject* FindRoot(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* root : scene.rootObjects())
        if (root->name() == name) return root;
    return nullptr;
}

void CollectSubtree(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (const engine::Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

engine::GameObject* ObjectPaths::Find(const engine::World& world, std::string_view path, std::string& error) {
    const std::size_t sceneEnd = path.find('/');
    const std::string_view sceneName = path.substr(0, sceneEnd);
    const engine::Scene* scene = world.FindScene(sceneName);
    if (!scene) {
        error = "no loaded scene named \"" + std::string(sceneName) + "\" (path \"" + std::string(path) + "\")";
        return nullptr;
    }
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

std::vector<engine::GameObject*> ObjectPaths::All(const engine::World& world) {
    std::vector<engine::GameObject*> objects;
    for (const auto& scene : world.scenes()) {
        if (!scene->isLoaded()) continue;
        for (engine::GameObject* root : scene->rootObjects()) CollectSubtree(*root, objects);
    }
    return objects;
}
