/*
 * Closes the tutorial popup this component sits in, leads on to the next screen where there is
 * one, and advances the stored tutorial step.
 */
#include "game/ui/TutorialButtonFunction.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/ui/MenuStateCtrl.h"
#include "game/ui/PopupHub.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"

void TutorialButtonFunction::PveTutorialButton() {
    HideOwnPopup();
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->Open(PopupHub::kLevelSelection);
}

void TutorialButtonFunction::PvpTutorialButton() { HideOwnPopup(); }

void TutorialButtonFunction::ShopTutorialButton() {
    uifw::UiEvents::Send(UiCtrl::MenuStateCtrl::PageEvent(UiCtrl::MenuState::Arsenal));
    HideOwnPopup();
    // Without a menu controller in the world, the event has still been sent and the popup hidden.
    if (auto* menu = engine::FindObjectOfType<UiCtrl::MenuStateCtrl>()) menu->m_currentState = UiCtrl::MenuState::Arsenal;
}

// Hides nothing: a button that should also close the popup needs another of these methods as well.
void TutorialButtonFunction::TutData() { GameData::SetTutorialIndex(GameData::TutorialIndex() + 1); }

void TutorialButtonFunction::HideOwnPopup() {
    if (uifw::Popup* popup = gameObject().GetComponentInParent<uifw::Popup>())
        popup->Hide();
    else
        engine::Log::Warning("TutorialButtonFunction on \"" + gameObject().Path() + "\" is not on a popup");
}
