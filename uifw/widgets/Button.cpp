/*
 * Runs a button's bindings when it can be pressed; true does not mean that a binding was answered.
 */
#include "uifw/widgets/Button.h"

namespace uifw {

bool Button::Press() {
    if (!isActiveAndEnabled() || !interactable) return false;
    CallBindings(onClick, "button \"" + gameObject().name() + "\"");
    return true;
}

}  // namespace uifw
