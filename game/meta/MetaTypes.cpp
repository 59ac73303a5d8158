/*
 * Registers the two level-up component types, then the value that the inspector can read of them.
 */
#include "game/meta/MetaTypes.h"

#include "engine/content/ComponentType.h"
#include "game/meta/LevelUpConfig.h"
#include "game/meta/PlayerLevelUp.h"

void RegisterMetaTypes() {
    engine::TypeRegistry::Register<PlayerLevelUp>();
    engine::TypeRegistry::Register<LevelUpConfig>();
    PlayerLevelUp::RegisterInspectables();
}
