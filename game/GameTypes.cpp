/*
 * Runs the start-up registration as one flat sequence of calls into the engine, the UI framework
 * and the game's folders; nothing is returned, so a caller gets no result to check.
 */
#include "game/GameTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/GameStartup.h"
#include "game/audio/AudioTypes.h"
#include "game/data/DataTypes.h"
#include "game/meta/MetaTypes.h"
#include "game/meta/arsenal/ArsenalTypes.h"
#include "game/meta/wheel/WheelTypes.h"
#include "game/modes/flow/FlowTypes.h"
#include "game/modes/pve/PveTypes.h"
#include "game/modes/pvp/DuelTypes.h"
#include "game/modes/range/RangeTypes.h"
#include "game/services/ServiceTypes.h"
#include "game/shooting/ShootingTypes.h"
#include "game/shooting/ballistics/BallisticsTypes.h"
#include "game/shooting/bullet/BulletTypes.h"
#include "game/ui/GameUiTypes.h"
#include "game/util/UtilTypes.h"
#include "uifw/UiTypes.h"
#include "uifw/popups/PopupCatalogue.h"

// The layers below first, then each folder of the game registers its own types.
void RegisterGameTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    uifw::RegisterUiTypes();
    // This passes the constant and not the result of FirstScene: when project.json names another
    // firstScene, the game starts there while the popups' home scene is still "Main Menu".
    uifw::PopupCatalogue::SetHomeScene(kMainMenuScene);  // the menu stays loaded under every mode
    RegisterDataTypes();
    RegisterGameUiTypes();
    RegisterShootingTypes();
    RegisterBulletTypes();
    RegisterBallisticsTypes();
    RegisterPveTypes();
    RegisterDuelTypes();
    RegisterRangeTypes();
    RegisterFlowTypes();
    RegisterServiceTypes();
    RegisterMetaTypes();
    RegisterArsenalTypes();
    RegisterWheelTypes();
    // The game's own audio types; the engine's function of the same name is the qualified call
    // further up, and both are needed.
    RegisterAudioTypes();
    RegisterUtilTypes();
}
