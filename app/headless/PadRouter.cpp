/*
 * Turns pad controls into the pointer, touch and key events of the current world's input feed.
 * Stick only stores the tilt; BeginFrame applies it to the held aim each frame, while the trigger
 * and the buttons send their events at once. What is held is remembered in aimHeld_ and held_, so
 * every down that was sent can be matched by its up.
 */
#include "app/headless/PadRouter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "uifw/popups/PopupStack.h"

namespace {

constexpr std::pair<std::string_view, PadRouter::Button> kPadButtonNames[] = {
    {"A", PadRouter::Button::A},       {"B", PadRouter::Button::B},         {"Up", PadRouter::Button::Up},
    {"Down", PadRouter::Button::Down}, {"Left", PadRouter::Button::Left}, {"Right", PadRouter::Button::Right},
};

std::string KeyOfPadButton(PadRouter::Button button) {
    switch (button) {
    case PadRouter::Button::A: return "Return";
    case PadRouter::Button::B: return "Escape";
    case PadRouter::Button::Up: return "Up Arrow";
    case PadRouter::Button::Down: return "Down Arrow";
    case PadRouter::Button::Left: return "Left Arrow";
    case PadRouter::Button::Right: return "Right Arrow";
    }
    return {};
}

// Past the dead zone the tilt grows from 0 again, so a resting stick never drifts.
float BeyondDeadZone(float axis) {
    // A tilt of -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and copysign makes it -0.5 again.
    const float size = std::abs(axis);
    if (size <= PadRouter::kDeadZone) return 0;
    return std::copysign(std::min(1.0f, (size - PadRouter::kDeadZone) / (1 - PadRouter::kDeadZone)), axis);
}

}  // namespace

std::optional<PadRouter::Button> PadRouter::ButtonNamed(std::string_view name) {
    for (const auto& [each, button] : kPadButtonNames)
        if (each == name) return button;
    return std::nullopt;
}

engine::InputFeed& PadRouter::Feed() { return engine::World::Current().inputFeed(); }

// Connecting alone leaves the hints as they are; the first control used switches them.
void PadRouter::Connect() { connected_ = true; }

void PadRouter::Disconnect() {
    LetGoEverything();
    connected_ = false;
    OtherDeviceUsed();
}

void PadRouter::Stick(engine::Vector2 tilt) {
    if (!connected_) return;
    // A centred stick is stored too, or the aim would go on drifting, but it does not count as
    // using the pad.
    tilt_ = {BeyondDeadZone(tilt.x), BeyondDeadZone(tilt.y)};
    if (tilt_.x != 0 || tilt_.y != 0) Use();
}

void PadRouter::Trigger(float pull) {
    if (!connected_) return;
    Use();
    // aimHeld_ lets repeated reports of the same pull start or end the hold once. If a popup
    // refused the hold, it stays false and the next report past the point tries again.
    if (pull >= kTriggerPoint && !aimHeld_) HoldAim();
    if (pull < kTriggerPoint && aimHeld_) LetGoAim();
}

void PadRouter::Press(Button button) {
    // A button already in held_ sends no second KeyDown.
    if (!connected_ || !held_.insert(button).second) return;
    Use();
    Feed().KeyDown(KeyOfPadButton(button));
}

void PadRouter::Release(Button button) {
    // No connection check here: only a button that was pressed has a key to let go.
    if (held_.erase(button) == 0) return;
    Feed().KeyUp(KeyOfPadButton(button));
}

void PadRouter::OtherDeviceUsed() { Feed().UsingPad(false); }

void PadRouter::Use() { Feed().UsingPad(true); }

void PadRouter::HoldAim() {
    // On a popup the trigger is nobody's: the UI is the d-pad's and A's.
    if (uifw::PopupStack::IsModalOpen()) return;
    const engine::Vector2 screen = engine::World::Current().screenSize;
    aimAt_ = {screen.x / 2, screen.y / 2};
    aimHeld_ = true;
    Feed().PointerDown(aimAt_);
    Feed().TouchEvent(kTouchId, engine::TouchPhase::Began, aimAt_);
}

void PadRouter::LetGoAim() {
    aimHeld_ = false;
    Feed().PointerUp(aimAt_);
    Feed().TouchEvent(kTouchId, engine::TouchPhase::Ended, aimAt_);
}

void PadRouter::LetGoEverything() {
    if (aimHeld_) LetGoAim();
    // Iterates over a copy, because Release erases from held_ and would invalidate the loop's
    // iterator.
    for (const Button button : std::set<Button>(held_)) Release(button);
    tilt_ = {0, 0};
}

void PadRouter::BeginFrame() {
    if (!aimHeld_ || (tilt_.x == 0 && tilt_.y == 0)) return;
    // Both axes use the screen's height, so the aim moves equally fast each way: at full tilt on a
    // 720-high screen, a 1/60 s frame moves it 0.4 * 720 / 60 = 4.8.
    const float step = kSteerScreensPerSecond * engine::World::Current().screenSize.y * engine::Time::unscaledDeltaTime();
    aimAt_ = {aimAt_.x + tilt_.x * step, aimAt_.y + tilt_.y * step};
    Feed().PointerMove(aimAt_);
    Feed().TouchEvent(kTouchId, engine::TouchPhase::Moved, aimAt_);
}
