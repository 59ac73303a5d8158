#include "game/ui/PopupHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pve/LevelInfoPopup.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RoundPopup.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {
const engine::RunState::Registration popupHubRunState("PopupHub", [] { PopupHub::Instance.Reset(); });
}  // namespace

void PopupHub::Awake() {
    if (Instance) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PopupHub::OpenToolTip(std::string text) { OpenWithText(kToolTip, std::move(text)); }
void PopupHub::OpenWheelPrize(std::string text) { OpenWithText(kWheelPrize, std::move(text)); }

void PopupHub::OpenLevelInfo(const Pve::LevelAsset& levelData) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(kLevelInfo);
    if (!popup) return;
    if (auto* info = popup->gameObject().GetComponent<UiCtrl::Popup::LevelInfoPopup>()) info->levelData = levelData;
    popup->Show();
}

void PopupHub::OpenPvePause() {
    if (Pve::PveCtrl::Instance) Open(kPvePause);
}

void PopupHub::OpenYourTurn(const std::string& round) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(kYourTurn);
    if (!popup) return;
    // The duel scene may be gone by the time the banner has hidden: the actions hold it weakly.
    const engine::Handle<Pvp::ModeCtrl> duel = Pvp::ModeCtrl::Instance;
    if (Pvp::ModeCtrl* ctrl = duel.Get(); ctrl && ctrl->characterController)
        ctrl->characterController->DisableController();
    PrepareTurnBanner(*popup, round, [duel] {
        Pvp::ModeCtrl* ctrl = duel.Get();
        if (!ctrl) return;
        ctrl->isPlayersTurn = true;
        if (Pvp::FpsController* rig = ctrl->characterController.Get()) rig->EnableController();
        ctrl->RestartTimer();
    });
}

void PopupHub::OpenRivalTurn(const std::string& round) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(kRivalTurn);
    if (!popup) return;
    const engine::Handle<Pvp::ModeCtrl> duel = Pvp::ModeCtrl::Instance;
    PrepareTurnBanner(*popup, round, [duel] {
        Pvp::ModeCtrl* ctrl = duel.Get();
        if (!ctrl) return;
        ctrl->isPlayersTurn = false;
        ctrl->RestartTimer();
    });
}

void PopupHub::PrepareTurnBanner(uifw::Popup& popup, const std::string& round, std::function<void()> turnBegins) {
    if (auto* banner = popup.gameObject().GetComponent<UiCtrl::Popup::RoundPopup>(); banner && banner->roundText)
        banner->roundText->text = round;
    const engine::Handle<Pvp::ModeCtrl> duel = Pvp::ModeCtrl::Instance;
    popup.SetShowStartAction([duel] {
        if (Pvp::ModeCtrl* ctrl = duel.Get()) ctrl->PauseTimer();
    });
    popup.SetHideFinishedAction(std::move(turnBegins));
    popup.Show();
}

void PopupHub::Open(std::string name) {
    if (uifw::Popup* popup = uifw::PopupCatalogue::Get(name)) popup->Show();
}

void PopupHub::OpenWithText(const char* popupName, std::string text) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(popupName);
    if (!popup) return;
    popup->SetLabelTexts({std::move(text)});
    popup->Show();
}
