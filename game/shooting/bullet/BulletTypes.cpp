/*
 * Hands the bullet's component classes to the engine's type registry in one call; a further bullet
 * component needs its own line and header here.
 */
#include "game/shooting/bullet/BulletTypes.h"

#include "engine/content/ComponentType.h"
#include "game/shooting/bullet/BulletClearSelf.h"
#include "game/shooting/bullet/BulletComputerScore.h"
#include "game/shooting/bullet/BulletMoveTarget.h"
#include "game/shooting/bullet/BulletTrace.h"

void RegisterBulletTypes() {
    engine::TypeRegistry::Register<BulletMoveTarget>();
    engine::TypeRegistry::Register<BulletClearSelf>();
    engine::TypeRegistry::Register<BulletComputerScore>();
    engine::TypeRegistry::Register<BulletTrace>();
}
