/*
 * Answers game code's questions about time from the current world's TimeState and keeps no state
 * of its own, so a world must exist before a call. While inFixedStep is set, game time and its
 * delta come from the fixed clock, so the same code can run from Update and FixedUpdate.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {
namespace {
TimeState& CurrentTime() { return World::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return CurrentTime().inFixedStep ? CurrentTime().fixedTime : CurrentTime().time; }
float Time::deltaTime() { return CurrentTime().inFixedStep ? CurrentTime().fixedDeltaTime : CurrentTime().deltaTime; }
float Time::unscaledDeltaTime() { return CurrentTime().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(CurrentTime().unscaledTime); }
float Time::fixedDeltaTime() { return CurrentTime().fixedDeltaTime; }
float Time::timeScale() { return CurrentTime().timeScale; }
std::uint64_t Time::frameCount() { return CurrentTime().frameCount; }

// The test is a negated >= so that NaN, which fails every comparison, is refused along with zero
// and negatives.
void Time::SetFixedDeltaTime(float seconds) {
    // A step far below any physics rate would make a frame's fixed steps all but endless.
    if (!(seconds >= kMinFixedDeltaTime) || !std::isfinite(seconds)) {
        Log::Warning("the fixed step must be positive and at least " + std::to_string(kMinFixedDeltaTime) +
                     " s; it stays at " + std::to_string(CurrentTime().fixedDeltaTime));
        return;
    }
    CurrentTime().fixedDeltaTime = seconds;
}

// A scale of 0 is accepted: game time and fixed steps stand still while unscaled time runs on.
void Time::SetTimeScale(float scale) {
    // An infinite scale would make a frame's fixed steps endless.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Warning("the time scale cannot be negative, infinite or not a number; it stays at " +
                     std::to_string(CurrentTime().timeScale));
        return;
    }
    CurrentTime().timeScale = scale;
}

}  // namespace engine
