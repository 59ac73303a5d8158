#pragma once

#include <optional>

// The length of each window frame, from the clock: what really passed since the last frame,
// capped, so that a stall (a dragged window, a slow disk) does not throw the game far ahead
// in one step. The engine still runs its physics at the fixed step within that time.
class FrameClock {
public:
    static constexpr float kMaxFrameSeconds = 0.1f;
    static constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

    // The frame that ends at `nowSeconds` (any steady clock): kFirstFrameSeconds the first
    // time, else the time since the last call, within [0, kMaxFrameSeconds].
    float Tick(double nowSeconds);

private:
    std::optional<double> last_;
};
