/*
 * One call hands the duel's component classes to the type registry and then lets three of them
 * publish values to the inspector; no component is created here.
 */
#include "game/modes/pvp/DuelTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/pvp/AutoSync.h"
#include "game/modes/pvp/DuelSettlementResult.h"
#include "game/modes/pvp/FightingUi.h"
#include "game/modes/pvp/FpsController.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/NoTouch.h"
#include "game/modes/pvp/PvpSettlementPopup.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/modes/pvp/Room.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/modes/pvp/RoomSelectPopup.h"
#include "game/modes/pvp/RoomTargetDistance.h"
#include "game/modes/pvp/RoundPopup.h"
#include "game/modes/pvp/ShotCallCaption.h"
#include "game/modes/pvp/ShotMarkPictures.h"
#include "game/modes/pvp/TargetCamFraming.h"
#include "game/modes/pvp/ThirdPersonControl.h"
#include "game/modes/pvp/ThirdPersonTargetControl.h"
#include "game/modes/pvp/ThirdPersonTargetPoint.h"
#include "game/modes/pvp/TurnSecondsText.h"

// A new duel component needs its header above and one Register line here to become known through
// this function.
void RegisterDuelTypes() {
    engine::TypeRegistry::Register<Pvp::ModeCtrl>();
    engine::TypeRegistry::Register<Pvp::FpsController>();
    // Content refers to this class by its kTypeName, "PvpFightingUi", so that string has to stay
    // in step with the scenes, whatever the class is called.
    engine::TypeRegistry::Register<Pvp::FightingUi>();
    engine::TypeRegistry::Register<UiCtrl::Popup::RoundPopup>();
    engine::TypeRegistry::Register<NoTouch>();
    engine::TypeRegistry::Register<Pvp::TurnSecondsText>();
    engine::TypeRegistry::Register<Pvp::ShotMarkPictures>();
    engine::TypeRegistry::Register<Pvp::ShotCallCaption>();
    engine::TypeRegistry::Register<Pvp::DuelSettlementResult>();
    engine::TypeRegistry::Register<Pvp::ThirdPersonControl>();
    engine::TypeRegistry::Register<Pvp::ThirdPersonTargetControl>();
    engine::TypeRegistry::Register<Pvp::ThirdPersonTargetPoint>();
    engine::TypeRegistry::Register<Pvp::RoomTargetDistance>();
    engine::TypeRegistry::Register<Pvp::TargetCamFraming>();
    engine::TypeRegistry::Register<PlayerInfo::RivalInfo>();
    engine::TypeRegistry::Register<PlayerInfo::AutoSync>();
    engine::TypeRegistry::Register<Pvp::Room>();
    engine::TypeRegistry::Register<Pvp::RoomManager>();
    engine::TypeRegistry::Register<UiCtrl::Popup::RoomSelectPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PvpSettlementPopup>();
    // From here on names are added for the inspector, not types for content.
    Pvp::ModeCtrl::RegisterInspectables();
    // The rival's lookups fetch RivalInfo::Instance at each read, so they can be registered before
    // a rival exists; until then a read answers "no RivalInfo is loaded".
    PlayerInfo::RivalInfo::RegisterInspectables();
    Pvp::RoomManager::RegisterInspectables();
}
