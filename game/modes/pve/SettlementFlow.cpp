/*
 * Moves the player on from a settlement popup: to the selection, the next level or the same level
 * again. Each route first hides the popup, then sends a UI event; the routes into a level rely on
 * CurrentLevelAsset to say which one is played.
 */
#include "game/modes/pve/SettlementFlow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "game/data/LevelAsset.h"
#include "game/data/PveRecordManager.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/ui/PopupHub.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"

namespace Pve::SettlementFlow {
namespace {

void Hide(engine::Component& settlement) {
    if (auto* popup = settlement.gameObject().GetComponent<uifw::Popup>()) popup->Hide();
}

void BackToSelection() {
    uifw::UiEvents::Send("Back To Level Select");
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->Open(PopupHub::kLevelSelection);
}

}  // namespace

void Leave(engine::Component& settlement) {
    Hide(settlement);
    BackToSelection();
}

void Next(engine::Component& settlement, bool traced) {
    Hide(settlement);
    const auto& current = LevelAsset::CurrentLevelAsset;
    // An empty reference covers both having no current level and having finished the last one in
    // the list; either way the player returns to the selection.
    const LevelRef next = current ? UiCtrl::Popup::LevelSelectPopup::FindLevel(current->level + 1) : LevelRef();
    if (!next) {
        if (traced) engine::Log::Info("Back to home-----------------");
        BackToSelection();
        return;
    }
    if (traced) engine::Log::Info("Next Level-----------------");
    // Set before the event is sent, because the level's controller takes its rules from this
    // handle when it starts.
    LevelAsset::CurrentLevelAsset = next;
    uifw::UiEvents::Send("Go To PVE");
}

void Retry(engine::Component& settlement) {
    Hide(settlement);
    if (!LevelAsset::CurrentLevelAsset) {
        BackToSelection();
        return;
    }
    uifw::UiEvents::Send("Go To PVE");
}

bool NextLevelIsOpen(int level) {
    if (!UiCtrl::Popup::LevelSelectPopup::FindLevel(level + 1)) return false;
    const PveRecord* next = PveRecordManager::GetPveRecord(level + 1);
    // A level without a record counts as closed here, even when the list holds it.
    return next && next->Status != LevelStatus::Locked;
}

}  // namespace Pve::SettlementFlow
