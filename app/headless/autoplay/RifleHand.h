#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

// The player's finger on the screen, fed to the engine's input as the window feeds a mouse
// drag: the pointer and a touch together, applied when the next frame samples input. It stays
// on the screen: a move past an edge stops at it.
class RifleHand {
public:
    explicit RifleHand(engine::World& world) : world_(world) {}

    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Lift();

    bool down() const { return down_; }
    engine::Vector2 position() const { return position_; }

private:
    engine::Vector2 OnScreen(engine::Vector2 at) const;

    static constexpr int kFinger = 0;

    engine::World& world_;
    engine::Vector2 position_;
    bool down_ = false;
};
