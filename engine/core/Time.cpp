/*
 * Answers game code's questions about time from the current world's TimeState, and changes two of
 * its settings after checking them. It keeps no state of its own, so a world must exist before a
 * call: State() goes through World::Current(), which does not check. Inside a fixed step, time and
 * deltaTime switch to the fixed clock.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {
namespace {
TimeState& State() { return World::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::timeScale() { return State().timeScale; }
std::uint64_t Time::frameCount() { return State().frameCount; }

// The negated comparison also turns away NaN, which fails every >=.
void Time::SetFixedDeltaTime(float seconds) {
    // A step far below any physics rate would make a frame's fixed steps all but endless.
    if (!(seconds >= kMinFixedDeltaTime) || !std::isfinite(seconds)) {
        Log::Warning("the fixed step must be positive and at least " + std::to_string(kMinFixedDeltaTime) +
                     " s; it stays at " + std::to_string(State().fixedDeltaTime));
        return;
    }
    State().fixedDeltaTime = seconds;
}

// Zero is accepted and holds game time still, since World::Step multiplies the frame's length by
// this value.
void Time::SetTimeScale(float scale) {
    // An infinite scale would make a frame's fixed steps endless.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Warning("the time scale cannot be negative, infinite or not a number; it stays at " +
                     std::to_string(State().timeScale));
        return;
    }
    State().timeScale = scale;
}

}  // namespace engine
