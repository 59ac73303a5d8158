/*
 * Registers the shot solver's component type together with its inspectable values.
 */
#include "game/shooting/ballistics/BallisticsTypes.h"

#include "engine/content/ComponentType.h"
#include "game/shooting/ballistics/BulletDemo.h"

void RegisterBallisticsTypes() {
    engine::TypeRegistry::Register<BulletDemo>();
    BulletDemo::RegisterInspectables();
}
