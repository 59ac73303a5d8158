#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

// Objects by path, as GameObject::Path() writes it: a loaded scene's name, then the names from
// the scene's root down, joined by "/". Inactive objects count too.
class ObjectPaths {
public:
    // The object at `path`; none, with the reason, when there is no such object.
    static engine::GameObject* Find(const engine::World& world, std::string_view path, std::string& error);

    // Every object of the loaded scenes: scenes in load order, each in hierarchy order.
    static std::vector<engine::GameObject*> All(const engine::World& world);

    // The first component on `object` whose content type is `typeName`; none when it has none.
    static engine::Component* FindComponent(const engine::GameObject& object, std::string_view typeName);
};
