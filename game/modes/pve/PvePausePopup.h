#pragma once

#include <optional>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace UiCtrl::Popup {

// The level's pause card. Game time stands still while it is open (the countdown and the bullet
// included) and runs on at its old scale when it goes, however it is closed.
class PvePausePopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PvePausePopup";
    static void Describe(engine::FieldSet<PvePausePopup>& fields) {
        fields.Method("Resume", &PvePausePopup::Resume).Method("Quit", &PvePausePopup::Quit);
    }

    // Buttons: back to the level, or leave it for the level selection with no settlement.
    void Resume();
    void Quit();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RestoreTime();

    std::optional<float> pausedScale_;
};

}  // namespace UiCtrl::Popup
