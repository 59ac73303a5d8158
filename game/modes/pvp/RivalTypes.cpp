/*
 * Hands the rival's component types to the engine's TypeRegistry in one place; a further component
 * of this group needs its own Register line here before content can use it.
 */
#include "game/modes/pvp/RivalTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/pvp/RoomTargetDistance.h"
#include "game/modes/pvp/TargetCamFraming.h"
#include "game/modes/pvp/ThirdPersonControl.h"
#include "game/modes/pvp/ThirdPersonTargetControl.h"
#include "game/modes/pvp/ThirdPersonTargetPoint.h"

void RegisterRivalTypes() {
    engine::TypeRegistry::Register<Pvp::ThirdPersonControl>();
    engine::TypeRegistry::Register<Pvp::ThirdPersonTargetControl>();
    engine::TypeRegistry::Register<Pvp::ThirdPersonTargetPoint>();
    engine::TypeRegistry::Register<Pvp::RoomTargetDistance>();
    engine::TypeRegistry::Register<Pvp::TargetCamFraming>();
}
