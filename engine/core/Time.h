#pragma once

#include <cstdint>

namespace engine {

// Frame time, game time and the time scale of the running world.
class Time {
public:
    static float time();               // scaled game time since start (the fixed time in a physics step)
    static double timeAsDouble();
    static float deltaTime();          // scaled length of this frame, capped (the fixed step in a physics step)
    static float unscaledDeltaTime();  // real length of this frame
    static float unscaledTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);  // takes effect from the next frame
    static std::uint64_t frameCount();
};

// The most game time one frame may advance, whatever its real length and the time scale: a long
// stall or a huge scale gives a slow frame, not an endless run of fixed steps (about 17 of 0.02 s).
inline constexpr float kMaxFrameGameTime = 1.0f / 3.0f;
// The shortest fixed step (10,000 a second): with the cap above, a frame runs at most about 3,300.
inline constexpr float kMinFixedDeltaTime = 1e-4f;

// What the world keeps of time; Time reads it.
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
    std::uint64_t frameCount = 0;
};

}  // namespace engine
