/*
 * Enters the wheels' component types in the engine's type registry in one call, then lets
 * FreeWheel add its inspectables.
 */
#include "game/meta/wheel/WheelTypes.h"

#include "engine/content/ComponentType.h"
#include "game/meta/wheel/CashWheel.h"
#include "game/meta/wheel/FreeSpinLabel.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/meta/wheel/GemWheel.h"
#include "game/meta/wheel/Spinner.h"
#include "game/meta/wheel/WheelButtons.h"
#include "game/meta/wheel/WheelSector.h"

// A further wheel component needs its own Register line here, and its header included above.
void RegisterWheelTypes() {
    engine::TypeRegistry::Register<MiniGame::Spinner>();
    engine::TypeRegistry::Register<MiniGame::WheelSector>();
    engine::TypeRegistry::Register<MiniGame::FreeWheel>();
    engine::TypeRegistry::Register<MiniGame::GemWheel>();
    engine::TypeRegistry::Register<MiniGame::CashWheel>();
    engine::TypeRegistry::Register<MiniGame::WheelButtons>();
    engine::TypeRegistry::Register<MiniGame::FreeSpinLabel>();
    MiniGame::FreeWheel::RegisterInspectables();
}
