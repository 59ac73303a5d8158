/*
 * Moves a progress value between 0 and 1 as time passes, and blends scale and alpha from it
 * through an easing curve.
 */
#include "uifw/ShowHideTransition.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace uifw {

bool ShowHideTransition::Advance(float unscaledDelta, const ShowHideStyle& style) {
    if (!running_) return false;
    const float duration = showing_ ? style.showDuration : style.hideDuration;
    // A step of 0.05 s in a 0.25 s show adds 0.2. A duration of zero or less finishes in one step.
    const float step = duration > 0 ? unscaledDelta / duration : 1.0f;
    progress_ = std::clamp(progress_ + (showing_ ? step : -step), 0.0f, 1.0f);
    running_ = showing_ ? progress_ < 1 : progress_ > 0;
    return !running_;
}

float ShowHideTransition::Eased() const { return engine::EaseOutQuad(progress_); }

float ShowHideTransition::scale(const ShowHideStyle& style) const {
    // With hiddenScale 0.8, an eased value of 0.5 gives 0.9.
    return style.hiddenScale + (1 - style.hiddenScale) * Eased();
}

float ShowHideTransition::alpha(const ShowHideStyle& style) const {
    return style.hiddenAlpha + (1 - style.hiddenAlpha) * Eased();
}

}  // namespace uifw
