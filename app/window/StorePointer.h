#pragma once

#include "engine/core/Math.h"

// The pointer on the store's sheet, which lies above the game: while it is up it takes every
// press, and one let go over the button it began on presses that button.
class StorePointer {
public:
    // A press at `point` on a screen of `screen` pixels: true when the sheet takes it.
    bool Press(engine::Vector2 point, engine::Vector2 screen);
    void Release(engine::Vector2 point, engine::Vector2 screen);
    // The sheet is up: the game hears nothing of the player.
    static bool SheetUp();

private:
    enum class Target { None, Confirm, Cancel, Dismiss };
    static Target At(engine::Vector2 point, engine::Vector2 screen);

    Target pressed_ = Target::None;
};
