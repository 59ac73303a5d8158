/*
 * Flips a switch through its setter, which updates the graphic before calling bindings.
 */
#include "uifw/widgets/Toggle.h"

namespace uifw {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored first, so a binding that sets the same value again returns early.
    isOn_ = on;
    ShowGraphic();
    CallBindings(onValueChanged, "toggle \"" + gameObject().name() + "\"");
}

bool Toggle::Flip() {
    if (!isActiveAndEnabled() || !interactable) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::ShowGraphic() {
    if (engine::GameObject* shown = graphic.Get()) shown->SetActive(isOn_);
}

}  // namespace uifw
