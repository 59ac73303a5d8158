/*
 * Registers the rifle controllers and the camera control with the type registry, which has to
 * happen before content naming them is loaded.
 */
#include "game/shooting/RifleTypes.h"

#include "engine/content/ComponentType.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"
#include "game/shooting/Firearms.h"

void RegisterRifleTypes() {
    engine::TypeRegistry::Register<BoltActionSniperRifle>();
    engine::TypeRegistry::Register<Firearms>();
    engine::TypeRegistry::Register<CameraControl>();
}
