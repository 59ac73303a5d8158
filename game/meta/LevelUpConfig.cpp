/*
 * Looks up the popup on its own object once at start; both operations do nothing without it.
 */
#include "game/meta/LevelUpConfig.h"

#include "engine/core/GameObject.h"

void LevelUpConfig::Start() {
    uiPopup = gameObject().GetComponent<uifw::Popup>();
    if (uifw::Popup* popup = uiPopup.Get()) popup->Show();
}

void LevelUpConfig::CloseWin() {
    if (uifw::Popup* popup = uiPopup.Get()) popup->Hide();
}
