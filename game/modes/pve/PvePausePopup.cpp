/*
 * Freezes game time from creation to removal by keeping the old scale in an optional; both buttons
 * and OnDestroy restore it through the same helper.
 */
#include "game/modes/pve/PvePausePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/modes/pve/SettlementFlow.h"
#include "uifw/popups/Popup.h"

namespace UiCtrl::Popup {

void PvePausePopup::Awake() {
    pausedScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
}

void PvePausePopup::OnDestroy() { RestoreTime(); }

void PvePausePopup::RestoreTime() {
    // An empty value means the scale is already back, so OnDestroy after Resume or Quit changes
    // nothing.
    if (!pausedScale_) return;
    engine::Time::SetTimeScale(*pausedScale_);
    pausedScale_.reset();
}

void PvePausePopup::Resume() {
    RestoreTime();
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) popup->Hide();
}

void PvePausePopup::Quit() {
    RestoreTime();
    Pve::SettlementFlow::Leave(*this);
}

}  // namespace UiCtrl::Popup
