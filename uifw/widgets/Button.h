#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uifw/widgets/ButtonBinding.h"

namespace uifw {

// A button: a press calls the operations bound in content, in order.
class Button : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Button";
    static void Describe(engine::FieldSet<Button>& fields) {
        fields.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
    }

    // Pressing; false when the button is off, inactive or not interactable.
    bool Press();

    // Watchers of every press that went through (a click sound), before the bound operations;
    // each is removed by the id adding it returned.
    static int AddPressWatcher(std::function<void(const Button&)> watcher);
    static void RemovePressWatcher(int id);

    bool interactable = true;
    std::vector<ButtonBinding> onClick;
};

}  // namespace uifw
