#pragma once

#include <string_view>

#include "engine/core/InputState.h"
#include "engine/core/Math.h"

namespace engine {

// Input as game code reads it.
class Input {
public:
    // Primary pointer (button 0; touches report through it too)
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    // "Mouse X" and "Mouse Y"; 0 for any other name
    static float GetAxis(std::string_view name);

    // Touches
    static int touchCount();
    static Touch GetTouch(int index);

    // Keys by name: "R", "1", "Space", "Escape", "Left Shift"
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Whether the player plays with a gamepad now (its buttons are the ones to name)
    static bool usingPad();
};

}  // namespace engine
