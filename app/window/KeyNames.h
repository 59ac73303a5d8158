#pragma once

#include <SDL_keycode.h>

#include <string>

// The names the game reads keys by ("R", "1", "Space", "Escape", "Left Shift"), from SDL's key
// codes; empty for a key the game has no name for.
class KeyNames {
public:
    static std::string Of(SDL_Keycode key);
};
