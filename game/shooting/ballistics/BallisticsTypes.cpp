#include "game/shooting/ballistics/BallisticsTypes.h"

#include "engine/content/ComponentType.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/shooting/ballistics/RoomManager.h"

void RegisterBallisticsTypes() {
    engine::TypeRegistry::Register<BulletDemo>();
    engine::TypeRegistry::Register<Pvp::RoomManager>();
    BulletDemo::RegisterInspectables();
    Pvp::RoomManager::RegisterInspectables();
}
