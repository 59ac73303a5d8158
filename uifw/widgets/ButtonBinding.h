#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/GameObject.h"

namespace uifw {

// One operation a widget calls: a named operation of a component on an object.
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

// Calls every binding in order; one that nothing answers is logged with the widget's name.
void CallBindings(const std::vector<ButtonBinding>& bindings, std::string_view widget);

}  // namespace uifw
