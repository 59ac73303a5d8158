#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"

// A gamepad as the game hears it, the same for a real pad (the window's game controller events)
// and the runner's simulated one. The right trigger, pulled past half way, holds the pointer at
// the middle of the screen and a touch with it, as a finger on the aim would; let go, it lets
// them go (the rifle's own release fires). While it is held the left stick moves that touch, the
// drag that steers the aim, at a speed in screens a second, so the frame rate changes nothing.
// The d-pad is the arrow keys, A is Return and B is Escape: they move and press the UI's focus,
// and go back. While a pad is in use the game says so (the hints name its buttons); the keyboard,
// the mouse or a touch puts the hints back on the keys. A pad removed lets go of all it held.
class PadRouter : public engine::WorldSystem {
public:
    enum class Button { A, B, Up, Down, Left, Right };
    static std::optional<Button> ButtonNamed(std::string_view name);

    // Hot-plugging
    void Connect();
    void Disconnect();
    bool connected() const { return connected_; }

    // The pad's controls: the stick's tilt on each axis from -1 to 1 (+y up), the trigger's pull
    // from 0 to 1. Ignored while no pad is connected.
    void Stick(engine::Vector2 tilt);
    void Trigger(float pull);
    void Press(Button button);
    void Release(Button button);

    // The player went back to the keyboard, the mouse or a finger.
    void OtherDeviceUsed();
    // Lets go of the trigger, the stick and the buttons held (a full-screen ad came up).
    void LetGoEverything();

    void BeginFrame() override;

    static constexpr float kDeadZone = 0.15f;
    static constexpr float kTriggerPoint = 0.5f;
    static constexpr float kSteerScreensPerSecond = 0.4f;  // of the screen's height, at full tilt
    static constexpr int kTouchId = 100;                   // clear of the fingers' ids

private:
    static engine::InputFeed& Feed();
    void Use();
    void HoldAim();
    void LetGoAim();

    bool connected_ = false;
    engine::Vector2 tilt_{0, 0};
    bool aimHeld_ = false;
    engine::Vector2 aimAt_{0, 0};
    std::set<Button> held_;
};
