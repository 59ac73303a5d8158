#include "uifw/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace uifw {

void Slider::SetValue(float value) {
    // min before max, so that inverted limits settle on minValue instead of being undefined
    const float clamped = std::isnan(value) ? minValue : std::max(minValue, std::min(value, maxValue));
    if (clamped == value_) return;
    value_ = clamped;
    CallBindings(onValueChanged, "slider \"" + gameObject().name() + "\"");
}

}  // namespace uifw
