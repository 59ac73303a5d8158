#include "game/util/showFPS.h"

#include <cstdio>

#include "engine/core/Time.h"

void showFPS::Update() {
    uifw::Text* text = a.Get();
    const float frame = engine::Time::deltaTime();
    // A paused frame has no rate; the last one stays on screen.
    if (!text || frame <= 0) return;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.7g", static_cast<double>(1.0f / frame));
    text->text = shown;
}
