/*
 * Registers the duel's five component types with the engine's type registry, then has ModeCtrl add
 * its inspectable values, all from one call.
 */
#include "game/modes/pvp/DuelTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/pvp/FightingUi.h"
#include "game/modes/pvp/FpsController.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/NoTouch.h"
#include "game/modes/pvp/RoundPopup.h"

void RegisterDuelTypes() {
    engine::TypeRegistry::Register<Pvp::ModeCtrl>();
    engine::TypeRegistry::Register<Pvp::FpsController>();
    engine::TypeRegistry::Register<Pvp::FightingUi>();
    engine::TypeRegistry::Register<UiCtrl::Popup::RoundPopup>();
    engine::TypeRegistry::Register<NoTouch>();
    Pvp::ModeCtrl::RegisterInspectables();
}
