#pragma once

#include <SDL_events.h>

// The window's events as SDL hands them on, for feeding the input router in tests. Positions are
// window points, y counting down from the top.
namespace SdlEvents {

// The left mouse button going down or up, or the mouse moving; `which` is the mouse's id.
inline SDL_Event Mouse(Uint32 type, int x, int yFromTop, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = yFromTop;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = yFromTop;
    }
    return event;
}

inline SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

}  // namespace SdlEvents
