#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The world's input of a frame: what the front end feeds between frames, and the state the world
// samples from it as a frame begins. Components read it through engine::Input.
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

}  // namespace engine
