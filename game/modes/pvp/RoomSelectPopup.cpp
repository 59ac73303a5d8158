/*
 * Ties the banner to the popup on the same object: Awake gives the popup two callbacks, so the
 * banner appears as showing starts and goes once hiding has finished.
 */
#include "game/modes/pvp/RoomSelectPopup.h"

#include "engine/core/GameObject.h"
#include "game/services/AdManager.h"
#include "uifw/popups/Popup.h"

namespace UiCtrl::Popup {

void RoomSelectPopup::Awake() {
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) {
        popup->SetShowStartAction([this] { ShowBanner(); });
        popup->SetHideFinishedAction([this] { HideBanner(); });
    }
}

void RoomSelectPopup::ShowBanner() { Monetize::AdManager::ShowBanner(); }
void RoomSelectPopup::HideBanner() { Monetize::AdManager::HideBanner(); }

}  // namespace UiCtrl::Popup
