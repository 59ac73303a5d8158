/*
 * Registers the utility components with the engine's type registry, one call per type.
 */
#include "game/util/UtilTypes.h"

#include "engine/content/ComponentType.h"
#include "game/util/LookAtCamera.h"
#include "game/util/Rotate.h"
#include "game/util/showFPS.h"

void RegisterUtilTypes() {
    engine::TypeRegistry::Register<showFPS>();
    engine::TypeRegistry::Register<Rotate>();
    engine::TypeRegistry::Register<LookAtCamera>();
}
