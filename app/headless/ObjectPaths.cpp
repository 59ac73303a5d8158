/*
 * Finds objects by path and components by type name, and lists the objects of the loaded scenes.
 * Path lookup is handed to uifw, while the other two walk the object lists directly.
 */
#include "app/headless/ObjectPaths.h"

#include "engine/core/World.h"
#include "uifw/ObjectPath.h"

namespace {

// A parent comes before its children, and a child's whole subtree before the next child: A with
// children B and C, and D under B, gives A, B, D, C.
void CollectSubtree(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (const engine::Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

engine::GameObject* ObjectPaths::Find(const engine::World& world, std::string_view path, std::string& error) {
    return uifw::FindObjectAtPath(world, path, error);
}

std::vector<engine::GameObject*> ObjectPaths::All(const engine::World& world) {
    std::vector<engine::GameObject*> objects;
    for (const auto& scene : world.scenes()) {
        if (!scene->isLoaded()) continue;
        for (engine::GameObject* root : scene->rootObjects()) CollectSubtree(*root, objects);
    }
    return objects;
}

engine::Component* ObjectPaths::FindComponent(const engine::GameObject& object, std::string_view typeName) {
    for (const auto& component : object.components())
        if (component->type().name == typeName) return component.get();
    return nullptr;
}
