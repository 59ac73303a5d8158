#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/KeyBindings.h"
#include "uifw/widgets/Text.h"

// On the Controls popup's root: under `rows`, one row per action named by its id, whose "Key"
// button shows the action's key. Pressing it listens for the next key, which becomes the action's
// or is refused with the reason in `message`; Escape while listening keeps the key (and leaves
// the popup open). "Defaults" puts every key back.
class ControlsPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ControlsPopup";
    static void Describe(engine::FieldSet<ControlsPopup>& fields) {
        fields.Field("rows", &ControlsPopup::rows)
            .Field("message", &ControlsPopup::message)
            .Method("Listen", &ControlsPopup::Listen)
            .Method("ResetToDefaults", &ControlsPopup::ResetToDefaults);
    }

    // Bound to the rows' buttons, with the action's id.
    void Listen(std::string actionId);
    void ResetToDefaults();

    engine::Handle<engine::GameObject> rows;
    engine::Handle<uifw::Text> message;

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Take(const std::string& key);
    void ShowKeys();
    void Say(const std::string& text);
    void HoldBackKey(bool held);

    // The press that starts listening is a pointer's, a script's or Return's, which the focus
    // takes after the updates: the keys listened for are the next frame's.
    std::optional<KeyBindings::Action> listening_;
};
