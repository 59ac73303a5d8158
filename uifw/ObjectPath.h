#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace uifw {

// The object at a path as GameObject::Path() writes it: a loaded scene's name, then the names
// from the scene's root down, joined by "/". Inactive objects count too, so a hidden page or
// popup can be named. None, with the reason, when there is no such object.
engine::GameObject* FindObjectAtPath(const engine::World& world, std::string_view path, std::string& error);

}  // namespace uifw
