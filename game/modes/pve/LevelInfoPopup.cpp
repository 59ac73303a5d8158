#include "game/modes/pve/LevelInfoPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/modes/pve/StageText.h"
#include "game/shooting/ScopeMagnification.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/ShowText.h"

namespace UiCtrl::Popup {
namespace {
void SetText(const engine::Handle<uifw::Text>& text, std::string value) {
    uifw::ShowText(text, value);
}
}  // namespace

// Start rather than Awake: the hub hands the level over after the popup is created.
void LevelInfoPopup::Start() {
    if (!levelData) return;
    const Pve::LevelAsset& level = *levelData.Get();
    SetText(stageText, Pve::StageText(level.level));
    const int limit = level.allowShotLimit ? level.shotLimit : level.timeLimit;
    SetText(description, "Achieve " + std::to_string(level.gameWinCond) + " score with " + std::to_string(limit) +
                             (level.allowShotLimit ? " Bullets" : " Seconds"));
    SetText(star1Desc, std::to_string(level.star1Cond) + " Score");
    SetText(star2Desc, std::to_string(level.star2Cond) + " Score");
    SetText(star3Desc, std::to_string(level.star3Cond) + " Score");
    SetText(rewardText, "+" + std::to_string(level.reward));
    // Without the scope table there is no name to give: the line stays empty.
    const auto scope = ScopeMagnification::Name(level.recommendedScope);
    SetText(scopeAdvice, scope ? "Recommended: " + *scope : std::string());
}

void LevelInfoPopup::StartGame() {
    if (!levelData) return;
    uifw::UiEvents::Send("Go To PVE");
    Pve::LevelAsset::CurrentLevelAsset = levelData;
    if (auto* selection = engine::FindObjectOfType<LevelSelectPopup>())
        if (auto* popup = selection->gameObject().GetComponent<uifw::Popup>()) popup->Hide();
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) popup->Hide();
}

}  // namespace UiCtrl::Popup
