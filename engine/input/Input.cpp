/*
 * Answers game code's input queries from the current world's InputState, fetched anew on each
 * call. Nothing is cached here, so answers follow whichever world is current, and one must exist
 * before these are called.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

namespace {
const InputState& CurrentInput() { return World::Current().input(); }
}  // namespace

// Any button but 0 gives false before the world is even looked up.
bool Input::GetMouseButton(int button) { return button == 0 && CurrentInput().pointerHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && CurrentInput().pointerPressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && CurrentInput().pointerReleased; }
Vector2 Input::mousePosition() { return CurrentInput().pointerPosition; }

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return CurrentInput().pointerDelta.x * InputState::kAxisPerPixel;
    if (name == "Mouse Y") return CurrentInput().pointerDelta.y * InputState::kAxisPerPixel;
    return 0;
}

int Input::touchCount() { return static_cast<int>(CurrentInput().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = CurrentInput().touches;
    // With two touches, 0 and 1 are valid; 2 or -1 gives a default Touch rather than reading
    // outside the list.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) return {};
    return touches[static_cast<std::size_t>(index)];
}

// A misspelt name is simply absent from the set, so it reads as not held.
bool Input::GetKey(std::string_view name) { return CurrentInput().keysHeld.contains(name); }
bool Input::GetKeyDown(std::string_view name) { return CurrentInput().keysPressed.contains(name); }
bool Input::GetKeyUp(std::string_view name) { return CurrentInput().keysReleased.contains(name); }
bool Input::usingPad() { return CurrentInput().usingPad; }

}  // namespace engine
