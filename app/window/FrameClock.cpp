/*
 * Turns successive clock readings into frame lengths; a reading earlier than the last gives 0, not
 * a negative.
 */
#include "app/window/FrameClock.h"

#include <algorithm>

float FrameClock::Tick(double nowSeconds) {
    const std::optional<double> last = last_;
    last_ = nowSeconds;
    if (!last) return kFirstFrameSeconds;
    return static_cast<float>(std::clamp(nowSeconds - *last, 0.0, static_cast<double>(kMaxFrameSeconds)));
}
