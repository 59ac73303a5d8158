/*
 * Looks a popup up in the catalogue by name, prepares it and shows it, in that order, so that it
 * appears with its content already set. The tooltip and wheel prize openers pass through two
 * shared helpers, one for finished text and one for a phrase with arguments. The static Instance
 * is how other code reaches the one hub.
 */
#include "game/ui/PopupHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pve/LevelInfoPopup.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pvp/RoundPopup.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {
// Empties the static handle, which would otherwise outlast the hub it points to.
const engine::RunState::Registration popupHubRunState("PopupHub", [] { PopupHub::Instance.Reset(); });
}  // namespace

void PopupHub::Awake() {
    // A hub is already registered, so this copy goes together with its object; the return keeps it
    // from taking over Instance after that.
    if (Instance) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PopupHub::OpenToolTip(std::string text) { OpenWithText(kToolTip, std::move(text)); }
void PopupHub::SayToolTip(std::string pattern, std::vector<std::string> arguments, uifw::Arguments kind) {
    OpenSaying(kToolTip, std::move(pattern), std::move(arguments), kind);
}
void PopupHub::SayWheelPrize(const uifw::Phrase& prize) { OpenSaying(kWheelPrize, prize.pattern, prize.arguments, prize.kind); }

void PopupHub::OpenLevelInfo(const Pve::LevelAsset& levelData) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(kLevelInfo);
    if (!popup) return;
    // The card gets a reference made from the record's address, so the record must outlive the
    // card's use of it.
    if (auto* info = popup->gameObject().GetComponent<UiCtrl::Popup::LevelInfoPopup>()) info->levelData = Pve::LevelRef(&levelData);
    popup->Show();
}

void PopupHub::OpenPvePause() {
    if (Pve::PveCtrl::Instance) Open(kPvePause);
}

void PopupHub::OpenBanner(const char* popupName, const std::string& text, std::function<void()> onShow,
                          std::function<void()> onHidden) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(popupName);
    if (!popup) return;
    // A banner without a RoundPopup or a round label is still shown, with both actions set, so a
    // caller that waits for onHidden is not left out.
    if (auto* banner = popup->gameObject().GetComponent<UiCtrl::Popup::RoundPopup>(); banner && banner->roundText)
        banner->roundText->text = text;
    // Set before Show, since the start action belongs to the showing that Show begins.
    popup->SetShowStartAction(std::move(onShow));
    popup->SetHideFinishedAction(std::move(onHidden));
    popup->Show();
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

void PopupHub::OpenSaying(const char* popupName, std::string pattern, std::vector<std::string> arguments,
                          uifw::Arguments kind) {
    uifw::Popup* popup = uifw::PopupCatalogue::Get(popupName);
    if (!popup) return;
    // Label 0 is the popup's first. The pattern and its arguments are handed over apart, unlike
    // the finished text in OpenWithText.
    popup->SayLabel(0, std::move(pattern), std::move(arguments), kind);
    popup->Show();
}
