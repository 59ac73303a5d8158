#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/ButtonBinding.h"

namespace uifw {

// An on/off switch: its graphic (a check mark, a filled knob) is shown while it is on, and a
// change of its state calls the operations bound in content, in order.
class Toggle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Toggle";
    static void Describe(engine::FieldSet<Toggle>& fields) {
        fields.Property("isOn", &Toggle::isOn_, &Toggle::SetIsOn)
            .Field("interactable", &Toggle::interactable)
            .Field("graphic", &Toggle::graphic)
            .Field("onValueChanged", &Toggle::onValueChanged);
    }

    // State
    bool isOn() const { return isOn_; }
    // Shows or hides the graphic; the bindings are called when the state changes.
    void SetIsOn(bool on);
    // What a press does: flips the state. False, changing nothing, when the toggle is off,
    // inactive or not interactable.
    bool Flip();

    bool interactable = true;
    engine::Handle<engine::GameObject> graphic;
    std::vector<ButtonBinding> onValueChanged;

    void Awake() override { ShowGraphic(); }

private:
    void ShowGraphic();

    bool isOn_ = false;
};

}  // namespace uifw
