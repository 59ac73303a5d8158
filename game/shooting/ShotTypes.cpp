/*
 * Registers the shot component types first and then one inspector value, the message count of the
 * shot bus. It creates no component and publishes nothing itself.
 */
#include "game/shooting/ShotTypes.h"

#include "engine/content/ComponentType.h"
#include "engine/inspect/Inspector.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ScoreChangeUse.h"
#include "game/shooting/bullet/BulletClearSelf.h"
#include "game/shooting/bullet/BulletComputerScore.h"
#include "game/shooting/bullet/BulletMoveTarget.h"
#include "game/shooting/bullet/BulletTrace.h"

namespace {

// Scripts check that nothing was published yet by the count of the bus messages.
void RegisterBusInspectables() {
    // Registered with a reader and no setter. The lambda asks the bus at each read, so a script
    // sees the current count and not the one from registration time.
    engine::Inspector::Register("PvpEventCtrl.published.count",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                                    return Pvp::PvpEventCtrl::PublishedCount();
                                });
}

}  // namespace

void RegisterShotTypes() {
    engine::TypeRegistry::Register<BulletMoveTarget>();
    engine::TypeRegistry::Register<BulletClearSelf>();
    engine::TypeRegistry::Register<BulletComputerScore>();
    engine::TypeRegistry::Register<BulletTrace>();
    engine::TypeRegistry::Register<ScoreChangeUse>();
    RegisterBusInspectables();
}
