#pragma once

#include "engine/core/Math.h"

// The pointer on the ad network's views, which lie above the game: while a full-screen ad is up
// it takes every press, and one let go over the close button closes the ad; a banner takes the
// presses that land on it (a stand-in has no page to open, so they end there).
class AdPointer {
public:
    // A press at `point` on a screen of `screen` pixels: true when an ad takes it.
    bool Press(engine::Vector2 point, engine::Vector2 screen);
    void Release(engine::Vector2 point, engine::Vector2 screen);
    // Whether a press at `point` would land on an ad.
    static bool Hits(engine::Vector2 point, engine::Vector2 screen);
    // A full-screen ad is up: the game hears nothing of the player.
    static bool FullScreenUp();

private:
    bool onClose_ = false;  // the press began on the close button
};
