/*
 * Turns one finger's press, moves and lift into paired pointer and touch events. A press opens the
 * drag; without one, moves and lifts do nothing.
 */
#include "app/headless/autoplay/RifleHand.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

void RifleHand::Press(engine::Vector2 at) {
    position_ = OnScreen(at);
    down_ = true;
    world_.inputFeed().PointerDown(position_);
    world_.inputFeed().TouchEvent(kFinger, engine::TouchPhase::Began, position_);
}

void RifleHand::MoveTo(engine::Vector2 at) {
    if (!down_) return;
    const engine::Vector2 next = OnScreen(at);
    // Compared after clamping, so pushing further against an edge sends no event.
    if (next.x == position_.x && next.y == position_.y) return;
    position_ = next;
    world_.inputFeed().PointerMove(position_);
    world_.inputFeed().TouchEvent(kFinger, engine::TouchPhase::Moved, position_);
}

void RifleHand::Lift() {
    if (!down_) return;
    down_ = false;
    world_.inputFeed().PointerUp(position_);
    world_.inputFeed().TouchEvent(kFinger, engine::TouchPhase::Ended, position_);
}

engine::Vector2 RifleHand::OnScreen(engine::Vector2 at) const {
    const engine::Vector2 screen = world_.screenSize;
    // The last pixel is the size minus one: 1279 on a screen 1280 wide.
    return {std::clamp(at.x, 0.0f, screen.x - 1), std::clamp(at.y, 0.0f, screen.y - 1)};
}
