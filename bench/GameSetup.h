#pragma once

#include <cstdlib>

#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "game/GameTypes.h"

// The headless front end's fixed frame.
inline constexpr float kBenchFrame = 1.0f / 60.0f;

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
