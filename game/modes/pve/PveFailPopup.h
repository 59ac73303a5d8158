#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

namespace UiCtrl::Popup {

// The fail settlement: the score, and a continue of the same level after a rewarded video
// (3 more bullets or 15 more seconds), the next level if it is open, or back to the selection.
class PveFailPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PveFailPopup";
    static void Describe(engine::FieldSet<PveFailPopup>& fields) {
        fields.Field("stageText", &PveFailPopup::stageText)
            .Field("finalScoreText", &PveFailPopup::finalScoreText)
            .Field("bulletIcon", &PveFailPopup::bulletIcon)
            .Field("timerIcon", &PveFailPopup::timerIcon)
            .Field("continueAmount", &PveFailPopup::continueAmount)
            .Field("continueDesc", &PveFailPopup::continueDesc)
            .Method("Leave", &PveFailPopup::Leave)
            .Method("Next", &PveFailPopup::Next)
            .Method("Continue", &PveFailPopup::Continue);
    }

    // Buttons
    void Leave();
    // Refused with a tool tip while the next level is locked; the popup stays.
    void Next();
    // Asks for a rewarded video; Relive runs when it is watched, nothing when none is ready.
    void Continue();

    // The continue's reward: bullets or seconds back, the countdown running again, the popup
    // away. Nothing is granted when the level has been left meanwhile.
    void Relive();

    // The grant's wording: "3 bullets" or "15s".
    static std::string GetExtraMsg();
    static constexpr int kExtraBullets = 3;
    static constexpr float kExtraSeconds = 15;
    // What Next says while the next level is locked ("{0}": its number).
    static constexpr const char* kLockedNextLevel = "Stage {0} is still locked: win this stage first.";

    engine::Handle<uifw::Text> stageText;
    engine::Handle<uifw::Text> finalScoreText;
    engine::Handle<engine::GameObject> bulletIcon;
    engine::Handle<engine::GameObject> timerIcon;
    engine::Handle<uifw::Text> continueAmount;  // "3" or "15"
    engine::Handle<uifw::Text> continueDesc;

protected:
    void Awake() override;
};

}  // namespace UiCtrl::Popup
