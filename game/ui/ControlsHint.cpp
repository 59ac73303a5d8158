/*
 * Rebuilds the hint on every update, so switching between pad and keys or rebinding a key shows
 * without any notification.
 */
#include "game/ui/ControlsHint.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/data/KeyBindings.h"
#include "uifw/widgets/Text.h"

std::string ControlsHint::ForKeys() {
    return "Hold the mouse button or " + KeyBindings::KeyOf(KeyBindings::Action::Fire) +
           " to aim, let go to fire  \xC2\xB7  " + KeyBindings::KeyOf(KeyBindings::Action::Reload) + ": reload";
}

void ControlsHint::Update() {
    auto* text = gameObject().GetComponent<uifw::Text>();
    if (!text) return;
    std::string hint = engine::Input::usingPad() ? std::string(kForPad) : ForKeys();
    // The text is assigned only when it differs, which leaves the widget untouched on most frames.
    if (text->text != hint) text->text = std::move(hint);
}
