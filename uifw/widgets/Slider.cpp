#include "uifw/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

namespace uifw {

void Slider::SetValue(float value) {
    // min before max, so that inverted limits settle on minValue instead of being undefined
    const float clamped = std::isnan(value) ? minValue : std::max(minValue, std::min(value, maxValue));
    if (clamped == value_) return;
    value_ = clamped;
    CallBindings();
}

void Slider::CallBindings() {
    for (const ButtonBinding& binding : onValueChanged) {
        engine::GameObject* target = binding.target.Get();
        const engine::ComponentType* type = engine::TypeRegistry::Find(binding.component);
        engine::Component* component = target && type ? target->GetComponent(*type) : nullptr;
        if (!component || !type->Call(*component, binding.method))
            engine::Log::Warning("slider \"" + gameObject().name() + "\": nothing answers " + binding.component + "." +
                                 binding.method);
    }
}

}  // namespace uifw
