#include "game/GameTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "game/GameStartup.h"
#include "game/audio/AudioControl.h"
#include "game/audio/AudioTypes.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/data/PveRecordManager.h"
#include "game/data/ReadCSV.h"
#include "game/meta/LevelUpConfig.h"
#include "game/meta/PlayerLevelUp.h"
#include "game/meta/arsenal/ArsenalTypes.h"
#include "game/modes/pvp/AutoSync.h"
#include "game/modes/pvp/DuelTypes.h"
#include "game/modes/pvp/PvpSettlementPopup.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/modes/pvp/RivalTypes.h"
#include "game/modes/pvp/Room.h"
#include "game/modes/pvp/RoomSelectPopup.h"
#include "game/data/UserInfo.h"
#include "game/services/BannerClearance.h"
#include "game/services/FacebookScript.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SocialLoginButton.h"
#include "game/services/TorvoTracking.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/RifleTypes.h"
#include "game/shooting/ShotTypes.h"
#include "game/shooting/TargetConfig.h"
#include "game/modes/pve/FightingUi.h"
#include "game/modes/pve/LevelAssetInspectables.h"
#include "game/modes/pve/LevelEntry.h"
#include "game/modes/pve/LevelInfoPopup.h"
#include "game/modes/pve/LevelRetry.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pve/PveFailPopup.h"
#include "game/modes/pve/PvePausePopup.h"
#include "game/modes/pve/PveWinPopup.h"
#include "game/ui/ActiveTabMark.h"
#include "game/ui/BackKey.h"
#include "game/ui/ChangeCoin.h"
#include "game/ui/ChangeDiamond.h"
#include "game/ui/DeveloperToolsView.h"
#include "game/ui/PlayerHistory.h"
#include "game/ui/PlayerLevelLabel.h"
#include "game/modes/range/RangeHud.h"
#include "game/ui/InternetDetection.h"
#include "game/modes/range/LeaveRangeButton.h"
#include "game/ui/MenuStateCtrl.h"
#include "game/ui/PopupHub.h"
#include "game/modes/flow/SceneLoader.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/StorePage.h"
#include "game/ui/SwipeMenu.h"
#include "game/modes/range/TargetHintButton.h"
#include "game/ui/TutorialButtonFunction.h"
#include "game/ui/TutorialManager.h"
#include "game/modes/range/TrainingEntrance.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAds.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/util/UtilTypes.h"
#include "game/meta/wheel/WheelTypes.h"
#include "uifw/UiTypes.h"
#include "uifw/popups/PopupCatalogue.h"

void RegisterGameTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    uifw::RegisterUiTypes();
    uifw::PopupCatalogue::SetHomeScene(kMainMenuScene);  // the menu stays loaded under every mode
    engine::TypeRegistry::Register<ReadCSV>();
    engine::TypeRegistry::Register<ChangeCoin>();
    engine::TypeRegistry::Register<ChangeDiamond>();
    engine::TypeRegistry::Register<PlayerHistory>();
    engine::TypeRegistry::Register<GameManager>();
    engine::TypeRegistry::Register<TargetConfig>();
    engine::TypeRegistry::Register<BulletDemo>();
    engine::TypeRegistry::Register<RangeHud>();
    engine::TypeRegistry::Register<DeveloperToolsView>();
    engine::TypeRegistry::Register<TargetHintButton>();
    engine::TypeRegistry::Register<LeaveRangeButton>();
    engine::TypeRegistry::Register<SceneLoader>();
    engine::TypeRegistry::Register<InternetDetection>();
    engine::TypeRegistry::Register<UiCtrl::SwipeMenu>();
    engine::TypeRegistry::Register<PopupHub>();
    engine::TypeRegistry::Register<UiCtrl::MenuStateCtrl>();
    engine::TypeRegistry::Register<UiCtrl::ActiveTabMark>();
    engine::TypeRegistry::Register<TutorialManager>();
    engine::TypeRegistry::Register<TutorialButtonFunction>();
    engine::TypeRegistry::Register<TrainingEntrance>();
    engine::TypeRegistry::Register<BackKey>();
    engine::TypeRegistry::Register<PlayerLevelLabel>();
    engine::TypeRegistry::Register<Pve::PveCtrl>();
    engine::TypeRegistry::Register<Pve::FightingUi>();
    engine::TypeRegistry::Register<Pve::LevelEntry>();
    engine::TypeRegistry::Register<UiCtrl::Popup::LevelSelectPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::LevelInfoPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PveWinPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PveFailPopup>();
    engine::TypeRegistry::Register<Pve::LevelRetry>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PvePausePopup>();
    engine::TypeRegistry::Register<Monetize::AdManager>();
    engine::TypeRegistry::Register<AdmobAds>();
    engine::TypeRegistry::Register<BannerClearance>();
    engine::TypeRegistry::Register<PlayerInfo::RivalInfo>();
    engine::TypeRegistry::Register<PlayerInfo::AutoSync>();
    engine::TypeRegistry::Register<Pvp::Room>();
    engine::TypeRegistry::Register<Pvp::RoomManager>();
    engine::TypeRegistry::Register<UiCtrl::Popup::RoomSelectPopup>();
    engine::TypeRegistry::Register<UiCtrl::Popup::PvpSettlementPopup>();
    engine::TypeRegistry::Register<FirebaseManager>();
    engine::TypeRegistry::Register<TorvoTracking>();
    engine::TypeRegistry::Register<FacebookScript>();
    engine::TypeRegistry::Register<SocialLoginButton>();
    engine::TypeRegistry::Register<SettingsPopup>();
    engine::TypeRegistry::Register<PlayerLevelUp>();
    engine::TypeRegistry::Register<LevelUpConfig>();
    engine::TypeRegistry::Register<StorePage>();
    RegisterRifleTypes();
    RegisterRivalTypes();
    RegisterShotTypes();
    RegisterAudioTypes();
    RegisterUtilTypes();
    RegisterArsenalTypes();
    RegisterDuelTypes();
    RegisterWheelTypes();

    GameData::RegisterInspectables();
    Pve::PveRecordManager::RegisterInspectables();
    Pvp::RoomManager::RegisterInspectables();
    PlayerInfo::RivalInfo::RegisterInspectables();
    PlayerInfo::UserInfo::RegisterInspectables();
    FirebaseManager::RegisterInspectables();
    ReadCSV::RegisterInspectables();
    GameManager::RegisterInspectables();
    BulletDemo::RegisterInspectables();
    UiCtrl::MenuStateCtrl::RegisterInspectables();
    TutorialManager::RegisterInspectables();
    AudioControl::RegisterInspectables();
    Pve::PveCtrl::RegisterInspectables();
    Pve::RegisterLevelAssetInspectables();
    Monetize::AdManager::RegisterInspectables();
    PlayerSettings::RegisterInspectables();
    PlayerLevelUp::RegisterInspectables();
}
