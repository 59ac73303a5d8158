/*
 * Makes the campaign's components known to the engine's type registry, then adds the inspector
 * names for the controller and the level asset.
 */
#include "game/modes/pve/PveTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/pve/FightingUi.h"
#include "game/modes/pve/LevelAssetInspectables.h"
#include "game/modes/pve/LevelEntry.h"
#include "game/modes/pve/LevelInfoPopup.h"
#include "game/modes/pve/LevelRetry.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pve/PveFailPopup.h"
#include "game/modes/pve/PvePausePopup.h"
#include "game/modes/pve/PveWinPopup.h"

// The list spans two namespaces, Pve for the level's own components and UiCtrl::Popup for its
// popups; a new campaign component is added here too.
void RegisterPveTypes() {
    engine::TypeRegistry::Register<Pve::PveCtrl>();
    engine::TypeRegistry::Register<Pve::FightingUi>();
    engine::TypeRegistry::Register<Pve::LevelEntry>();
    engine::TypeRegistry::Register<UiCtrl::Popup::LevelSelectPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::LevelInfoPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PveWinPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PveFailPopup>();
    engine::TypeRegistry::Register<Pve::LevelRetry>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PvePausePopup>();
    // Can run before any level is loaded, since the controller's names look it up only when they
    // are read.
    Pve::PveCtrl::RegisterInspectables();
    Pve::RegisterLevelAssetInspectables();
}
