/*
 * Rebinds keys in two steps: Listen picks an action, then Update waits for the next key press and
 * Take binds it, cancels or reports a refusal. The pending action is the only state, and while it
 * is set the popup ignores the back key, so Escape cancels the choice instead of closing the
 * popup. LateUpdate gives the back key back.
 */
#include "game/ui/ControlsPopup.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyName.h"
#include "engine/system/Log.h"
#include "uifw/popups/Popup.h"

namespace {

constexpr std::string_view kCancelKey = "Escape";

std::string QuotedKey(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

void ControlsPopup::OnEnable() {
    if (!rows || !message) engine::Log::Warning("ControlsPopup on \"" + gameObject().Path() + "\" misses its rows or message");
    listening_.reset();
    ShowKeys();
    Say("");
}

void ControlsPopup::Listen(std::string actionId) {
    KeyBindings::Action action{};
    if (!KeyBindings::FindAction(actionId, action)) {
        engine::Log::Warning("ControlsPopup: no action \"" + actionId + "\"");
        return;
    }
    // Choosing another action while one is pending simply replaces it.
    listening_ = action;
    HoldBackKey(true);
    Say("Press a key for " + std::string(KeyBindings::NameOf(action)) + " (Escape keeps " +
        QuotedKey(KeyBindings::KeyOf(action)) + ")");
}

void ControlsPopup::ResetToDefaults() {
    // Also drops a pending choice, so the next key press is not bound over the fresh defaults.
    listening_.reset();
    KeyBindings::ResetToDefaults();
    ShowKeys();
    Say("Every key is back on its default");
}

void ControlsPopup::Update() {
    if (!listening_) return;
    // If several keys go down in one frame, the first in KeyNames order is taken.
    for (const std::string& key : engine::KeyNames())
        if (engine::Input::GetKeyDown(key)) {
            Take(key);
            return;
        }
}

void ControlsPopup::LateUpdate() {
    // Let go only once every update of the frame has seen Escape.
    if (!listening_) HoldBackKey(false);
}

void ControlsPopup::Take(const std::string& key) {
    // Copied before the reset, which empties the optional. Listening ends whatever the outcome, so
    // after a refusal the action has to be chosen again.
    const KeyBindings::Action action = *listening_;
    listening_.reset();
    // Tested before Bind, so Escape is never bound from this popup.
    if (key == kCancelKey) {
        Say(std::string(KeyBindings::NameOf(action)) + " keeps " + QuotedKey(KeyBindings::KeyOf(action)));
        return;
    }
    if (const std::string refusal = KeyBindings::Bind(action, key); !refusal.empty()) {
        Say(refusal);
        return;
    }
    ShowKeys();
    Say(std::string(KeyBindings::NameOf(action)) + " is now " + QuotedKey(key));
}

void ControlsPopup::ShowKeys() {
    const engine::GameObject* list = rows.Get();
    if (!list) return;
    for (const KeyBindings::Action action : KeyBindings::Actions()) {
        // Each row is a child named by its action's id, with the text on its own child "Key"; a
        // row that is not found is skipped.
        const engine::Transform* key = list->transform().Find(std::string(KeyBindings::IdOf(action)) + "/Key");
        if (auto* text = key ? key->gameObject().GetComponent<uifw::Text>() : nullptr)
            text->text = KeyBindings::KeyOf(action);
    }
}

void ControlsPopup::Say(const std::string& text) {
    if (uifw::Text* shown = message.Get()) shown->text = text;
}

void ControlsPopup::HoldBackKey(bool held) {
    // LateUpdate sets this every frame while nothing is pending, so a different value given to the
    // popup elsewhere does not last.
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) popup->closedByBackKey = !held;
}
