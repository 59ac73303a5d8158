#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uifw {

// One operation a press calls: a named operation of a component on an object.
struct ButtonBinding {
    engine::Handle<engine::GameObject> target;
    std::string component;
    std::string method;

    static void Describe(engine::FieldSet<ButtonBinding>& fields) {
        fields.Field("target", &ButtonBinding::target)
            .Field("component", &ButtonBinding::component)
            .Field("method", &ButtonBinding::method);
    }
};

// A button: a press calls the operations bound in content, in order.
class Button : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Button";
    static void Describe(engine::FieldSet<Button>& fields) {
        fields.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
    }

    // Pressing; false when the button is off, inactive or not interactable.
    bool Press();

    bool interactable = true;
    std::vector<ButtonBinding> onClick;
};

}  // namespace uifw
