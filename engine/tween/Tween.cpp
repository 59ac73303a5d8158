/*
 * Runs a float animation as a coroutine of the owner, one setter call per frame, with the final
 * value set after the loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace engine {

float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

namespace {
Routine Animate(float from, float to, float duration, std::function<void(float)> setter,
                std::function<void()> onComplete) {
    double elapsed = 0;
    // Stopping within the tolerance avoids an extra frame for a rounding remainder. A duration of
    // 0 skips the loop and goes straight to the target.
    while (elapsed + kDueTolerance < duration) {
        setter(from + (to - from) * EaseOutQuad(static_cast<float>(elapsed / duration)));
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
    // The last eased value falls short of the target, so it is set exactly here, before onComplete
    // runs.
    setter(to);
    if (onComplete) onComplete();
}
}  // namespace

RoutineId Tween(Component& owner, float from, float to, float duration, std::function<void(float)> setter,
                std::function<void()> onComplete) {
    return owner.StartCoroutine(Animate(from, to, std::max(0.0f, duration), std::move(setter), std::move(onComplete)));
}

}  // namespace engine
