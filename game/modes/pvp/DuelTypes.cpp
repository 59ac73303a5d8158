#include "game/modes/pvp/DuelTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/pvp/DuelSettlementResult.h"
#include "game/modes/pvp/FightingUi.h"
#include "game/modes/pvp/FpsController.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/NoTouch.h"
#include "game/modes/pvp/RoundPopup.h"
#include "game/modes/pvp/ShotCallCaption.h"
#include "game/modes/pvp/ShotMarkPictures.h"
#include "game/modes/pvp/TurnSecondsText.h"

void RegisterDuelTypes() {
    engine::TypeRegistry::Register<Pvp::ModeCtrl>();
    engine::TypeRegistry::Register<Pvp::FpsController>();
    engine::TypeRegistry::Register<Pvp::FightingUi>();
    engine::TypeRegistry::Register<UiCtrl::Popup::RoundPopup>();
    engine::TypeRegistry::Register<NoTouch>();
    engine::TypeRegistry::Register<Pvp::TurnSecondsText>();
    engine::TypeRegistry::Register<Pvp::ShotMarkPictures>();
    engine::TypeRegistry::Register<Pvp::ShotCallCaption>();
    engine::TypeRegistry::Register<Pvp::DuelSettlementResult>();
    Pvp::ModeCtrl::RegisterInspectables();
}
