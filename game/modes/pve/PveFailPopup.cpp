/*
 * Presents a lost level and carries out the player's choice of what comes next. Awake fills the
 * texts and icons once from the current level and its controller. Continue leads through the
 * rewarded video's callback to Relive, which alters the PveCtrl still in the scene, while Leave
 * and Next hand over to SettlementFlow.
 */
#include "game/modes/pve/PveFailPopup.h"

#include "game/data/LevelAsset.h"
#include "game/data/PveRecordManager.h"
#include "game/services/AdManager.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pve/SettlementFlow.h"
#include "game/modes/pve/StageText.h"
#include "game/services/Tracking.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/ShowText.h"

namespace UiCtrl::Popup {

// These words, and the "3" and "15" in Awake, repeat kExtraBullets and kExtraSeconds as plain
// text; a change to the grant has to be made in all of them.
std::string PveFailPopup::GetExtraMsg() { return Pve::PveCtrl::IsShotLimit() ? "3 bullets" : "15s"; }

void PveFailPopup::Awake() {
    const auto& level = Pve::LevelAsset::CurrentLevelAsset;
    const bool shotLimit = Pve::PveCtrl::IsShotLimit();
    if (level)
        if (uifw::Text* text = stageText.Get()) Pve::SayStage(*text, level->level);
    if (const Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get())
        uifw::ShowText(finalScoreText, std::to_string(ctrl->totalScore));
    if (engine::GameObject* icon = bulletIcon.Get()) icon->SetActive(shotLimit);
    if (engine::GameObject* icon = timerIcon.Get()) icon->SetActive(!shotLimit);
    uifw::ShowText(continueAmount, shotLimit ? "3" : "15");
    if (uifw::Text* text = continueDesc.Get())
        uifw::Translations::SayOn(*text, "Would you like to get extra {0} and continue?", {GetExtraMsg()},
                                  uifw::Arguments::Keys);
    Tracking::Tracking::Track("PVPFail", "");
}

void PveFailPopup::Leave() { Pve::SettlementFlow::Leave(*this); }

void PveFailPopup::Next() {
    const auto& level = Pve::LevelAsset::CurrentLevelAsset;
    if (level) {
        const Pve::PveRecord* next = Pve::PveRecordManager::GetPveRecord(level->level + 1);
        // Only a record that says Locked stops the player. With no record at all the call goes on
        // to SettlementFlow::Next, which returns to the selection if the list has no such level.
        if (next && next->Status == Pve::LevelStatus::Locked) {
            if (PopupHub* hub = PopupHub::Instance.Get()) hub->SayToolTip(kLockedNextLevel, {std::to_string(level->level + 1)});
            return;
        }
    }
    Pve::SettlementFlow::Next(*this, false);
}

void PveFailPopup::Continue() {
    // The video may end after this popup or the level has gone: the reward looks both up again.
    Monetize::AdManager::ShowRv(
        [popup = engine::Handle<PveFailPopup>(this)] {
            if (PveFailPopup* alive = popup.Get()) alive->Relive();
        },
        nullptr);
}

void PveFailPopup::Relive() {
    Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get();
    if (!ctrl) return;
    ctrl->Resume();
    if (Pve::PveCtrl::IsShotLimit()) {
        // Lowering the count is what gives bullets back: 10 shots used of 10 become 7, and SetShot
        // puts "3" on the HUD.
        ctrl->SetShot(ctrl->Shot() - kExtraBullets);
    } else {
        // Time is added to what was left, so -0.01 becomes 14.99. The countdown needs switching on
        // again because FixedUpdate turned it off when time ran out.
        ctrl->SetTimeLeft(ctrl->TimeLeft() + kExtraSeconds);
        ctrl->SetEnableCounter(true);
    }
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) popup->Hide();
    Tracking::Tracking::Track("AdvertRelive", "");
}

}  // namespace UiCtrl::Popup
