#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// A press or flip as a finger would make it: the widget must be there, not under an open popup
// that takes the input, and willing (active, enabled, interactable). Each returns the reason it
// could not, empty when it was done.
namespace WidgetUse {

std::string PressButton(engine::World& world, std::string_view path);
std::string FlipToggle(engine::World& world, std::string_view path);
// The same press on an object in hand, such as a child of the top popup.
std::string PressButton(const engine::GameObject& object);

}  // namespace WidgetUse
