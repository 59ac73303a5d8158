/*
 * Makes the shooting components known to the type registry and exposes values of the game manager
 * and the shot bus to the inspector. It holds no state of its own; one call to the public function
 * does all the registering.
 */
#include "game/shooting/ShootingTypes.h"

#include "engine/content/ComponentType.h"
#include "engine/inspect/Inspector.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"
#include "game/shooting/Firearms.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ScoreChangeUse.h"
#include "game/shooting/TargetConfig.h"

namespace {

// Scripts check that nothing was published yet by the count of the bus messages.
void RegisterShotBusInspectables() {
    engine::Inspector::Register("PvpEventCtrl.published.count",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                                    // Asked at each inspection, so the reader gets the current
                                    // count and not the one at registration.
                                    return Pvp::PvpEventCtrl::PublishedCount();
                                });
}

}  // namespace

void RegisterShootingTypes() {
    engine::TypeRegistry::Register<BoltActionSniperRifle>();
    engine::TypeRegistry::Register<Firearms>();
    engine::TypeRegistry::Register<CameraControl>();
    engine::TypeRegistry::Register<GameManager>();
    engine::TypeRegistry::Register<TargetConfig>();
    engine::TypeRegistry::Register<ScoreChangeUse>();
    GameManager::RegisterInspectables();
    RegisterShotBusInspectables();
}
