/*
 * Limits a bar's value; NaN is tested first because std::clamp would return it unchanged.
 */
#include "uifw/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace uifw {

void ProgressBar::SetValue(float value) { value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace uifw
