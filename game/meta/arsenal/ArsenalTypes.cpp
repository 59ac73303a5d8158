/*
 * Registers the arsenal's component classes with the engine's type registry in one call, so that
 * content can refer to them.
 */
#include "game/meta/arsenal/ArsenalTypes.h"

#include "engine/content/ComponentType.h"
#include "game/meta/arsenal/ArsenalButton.h"
#include "game/meta/arsenal/ArsenalSystem.h"
#include "game/meta/arsenal/GunRotate.h"
#include "game/meta/arsenal/GunScopeController.h"
#include "game/meta/arsenal/LoadoutCaption.h"
#include "game/meta/arsenal/PlayerLevelLock.h"
#include "game/meta/arsenal/RifleStatBars.h"
#include "game/meta/arsenal/ScopeRotate.h"
#include "game/meta/arsenal/StoreUIControl.h"

void RegisterArsenalTypes() {
    engine::TypeRegistry::Register<StoreUIControl>();
    engine::TypeRegistry::Register<ArsenalSystem>();
    engine::TypeRegistry::Register<ArsenalButton>();
    engine::TypeRegistry::Register<GunScopeController>();
    // The shared base DisplayTurn is not registered: it has no kTypeName or Describe, and its
    // protected constructor keeps it from being created on its own.
    engine::TypeRegistry::Register<GunRotate>();
    engine::TypeRegistry::Register<ScopeRotate>();
    engine::TypeRegistry::Register<PlayerLevelLock>();
    engine::TypeRegistry::Register<RifleStatBars>();
    engine::TypeRegistry::Register<LoadoutCaption>();
}
