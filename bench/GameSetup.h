#pragma once

#include <cstdlib>
#include <string>

#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/core/World.h"
#include "game/GameStartup.h"
#include "game/GameTypes.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"

// Once per benchmark process: the shipped content (or SNIPER_CONTENT_DIR's), every game type
// registered, a quiet log.
inline void SetUpGame() {
    static const bool done = [] {
        engine::Log::SetEchoToStderr(false);
        const char* content = std::getenv("SNIPER_CONTENT_DIR");
        engine::AppPaths::SetContentDirectory(content ? content : SNIPER_SOURCE_DIR "/content");
        RegisterGameTypes();
        return true;
    }();
    (void)done;
}

// The game started on its main menu, past the tutorial cards that a fresh profile opens first
// (put away as the player does); false, with the reason, when the game cannot start.
inline bool StartOnMenu(engine::World& world, std::string& error) {
    const auto step = [&world](int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    };
    if (!StartGame(world, error)) return false;
    step(10);
    while (uifw::Popup* top = uifw::PopupStack::Top()) {
        top->Hide();
        step(30);
    }
    return true;
}
