#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// What the front end reports between two frames, applied when the next frame samples input.
class InputFeed {
public:
    void PointerDown(Vector2 position);
    void PointerUp(Vector2 position);
    void PointerMove(Vector2 position);
    void TouchEvent(int fingerId, TouchPhase phase, Vector2 position);
    void KeyDown(std::string name);
    void KeyUp(std::string name);
    // Which the player plays with now: a gamepad, or the keyboard, mouse and touch.
    void UsingPad(bool pad) { usingPad_ = pad; }

private:
    friend class InputState;
    struct PointerEvent {
        enum Kind { Down, Up, Move } kind;
        Vector2 position;
    };
    struct TouchChange {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    std::vector<PointerEvent> pointer_;
    std::vector<TouchChange> touches_;
    std::vector<std::pair<std::string, bool>> keys_;
    bool usingPad_ = false;
};

// The input of the current frame: pointer, touches and keys, with their edges.
class InputState {
public:
    // Pointer axes move this much per pixel of pointer travel.
    static constexpr float kAxisPerPixel = 0.1f;

    void Sample(InputFeed& feed);  // start of a frame: apply what was fed, compute the edges

    bool pointerHeld = false;
    bool pointerPressed = false;   // this frame
    bool pointerReleased = false;  // this frame
    Vector2 pointerPosition;
    Vector2 pointerDelta;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> keysHeld;
    std::set<std::string, std::less<>> keysPressed;
    std::set<std::string, std::less<>> keysReleased;
    bool usingPad = false;

private:
    Vector2 lastPointerPosition_;
    bool pointerSeen_ = false;  // until the pointer is first reported, its position is no news
};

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
