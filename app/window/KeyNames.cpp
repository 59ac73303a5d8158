/*
 * Works out a key's name from its offset within a run of consecutive SDL codes where there is one,
 * and otherwise searches a small table.
 */
#include "app/window/KeyNames.h"

#include <utility>

namespace {

constexpr std::pair<SDL_Keycode, const char*> kNamed[] = {
    {SDLK_SPACE, "Space"},         {SDLK_ESCAPE, "Escape"},       {SDLK_RETURN, "Return"},
    {SDLK_TAB, "Tab"},             {SDLK_BACKSPACE, "Backspace"}, {SDLK_LSHIFT, "Left Shift"},
    {SDLK_RSHIFT, "Right Shift"},  {SDLK_LCTRL, "Left Ctrl"},     {SDLK_RCTRL, "Right Ctrl"},
    {SDLK_LALT, "Left Alt"},       {SDLK_RALT, "Right Alt"},      {SDLK_UP, "Up Arrow"},
    {SDLK_DOWN, "Down Arrow"},     {SDLK_LEFT, "Left Arrow"},     {SDLK_RIGHT, "Right Arrow"},
};

}  // namespace

std::string KeyNames::Of(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    // Keypad digits share their names with the digit row. SDL places keypad 0 after 9, so it needs
    // a test of its own.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    if (key == SDLK_KP_0) return "0";
    // F5 lies 4 codes after F1, and adding 1 gives "F5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
    for (const auto& [code, name] : kNamed)
        if (code == key) return name;
    return {};
}
