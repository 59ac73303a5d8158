#pragma once

#include "support/engine/WorldFixture.h"

// A running game for a test: a world with a fresh store in its data folder and every game type
// registered. The static stores of the game are reset, so tests do not leak into each other.
class GameWorldFixture : public WorldFixture {
protected:
    GameWorldFixture();
    ~GameWorldFixture() override;
};
