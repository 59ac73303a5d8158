#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "uifw/widgets/ButtonBinding.h"

namespace uifw {

// A slider over [minValue, maxValue]: a change of its value calls the operations bound in
// content, in order, as a button's press does.
class Slider : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Slider";
    static void Describe(engine::FieldSet<Slider>& fields) {
        fields.Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Property("value", &Slider::value_, &Slider::SetValue)
            .Field("onValueChanged", &Slider::onValueChanged);
    }

    float value() const { return value_; }
    // Clamped to [minValue, maxValue] (not a number reads as minValue); the bindings are
    // called when the value changes.
    void SetValue(float value);

    float minValue = 0;
    float maxValue = 1;
    std::vector<ButtonBinding> onValueChanged;

private:
    float value_ = 0;
};

}  // namespace uifw
