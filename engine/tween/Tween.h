#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {

// Animates a float from `from` to `to` through `setter` over `duration` scaled seconds with the
// default easing (ease out quad), then calls `onComplete`. Runs as a routine of `owner`, so it
// ends with the owner's object.
RoutineId Tween(Component& owner, float from, float to, float duration, std::function<void(float)> setter,
                std::function<void()> onComplete = nullptr);

float EaseOutQuad(float t);

}  // namespace engine
