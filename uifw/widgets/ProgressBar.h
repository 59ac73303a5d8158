#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace uifw {

// A bar filled from 0 to 1.
class ProgressBar : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ProgressBar";
    static void Describe(engine::FieldSet<ProgressBar>& fields) { fields.Field("value", &ProgressBar::value_); }

    float value() const { return value_; }
    void SetValue(float value);  // clamped to [0, 1]; not a number reads as 0

private:
    float value_ = 0;
};

}  // namespace uifw
