/*
 * Fills the level card once at Start from the level it was given, and on StartGame makes that
 * level the current one. The texts go out as patterns with arguments, so the numbers stay apart
 * from the wording. Without a level the card keeps its authored texts and the start button does
 * nothing.
 */
#include "game/modes/pve/LevelInfoPopup.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/modes/pve/StageText.h"
#include "game/shooting/ScopeMagnification.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/ShowText.h"

namespace UiCtrl::Popup {
// Start rather than Awake: the hub hands the level over after the popup is created.
void LevelInfoPopup::Start() {
    if (!levelData) return;
    const Pve::LevelAsset& level = *levelData.Get();
    if (uifw::Text* shown = stageText.Get()) Pve::SayStage(*shown, level.level);
    // The limit and the goal sentence must follow the same flag, or a time would be announced as
    // bullets. A winning score of 500 with 10 shots reads "Achieve 500 score with 10 Bullets".
    const int limit = level.allowShotLimit ? level.shotLimit : level.timeLimit;
    const char* goal = level.allowShotLimit ? "Achieve {0} score with {1} Bullets" : "Achieve {0} score with {1} Seconds";
    uifw::SayText(description, goal, {std::to_string(level.gameWinCond), std::to_string(limit)});
    // Pairs each text handle's address with its score, so one pattern serves all three lines.
    for (const auto& [star, score] : {std::pair{&star1Desc, level.star1Cond}, std::pair{&star2Desc, level.star2Cond},
                                      std::pair{&star3Desc, level.star3Cond}})
        uifw::SayText(*star, "{0} Score", {std::to_string(score)});
    uifw::ShowText(rewardText, "+" + std::to_string(level.reward));
    // Without the scope table there is no name to give: the line stays empty.
    const auto scope = ScopeMagnification::Name(level.recommendedScope);
    if (uifw::Text* shown = scopeAdvice.Get()) {
        // The scope name is passed as a key, not as finished text.
        if (scope) uifw::Translations::SayOn(*shown, "Recommended: {0}", {*scope}, uifw::Arguments::Keys);
        else shown->text.clear();
    }
}

void LevelInfoPopup::StartGame() {
    if (!levelData) return;
    uifw::UiEvents::Send("Go To PVE");
    // Set after the event is sent but before this method returns, which is early enough for the
    // menu.
    Pve::LevelAsset::CurrentLevelAsset = levelData;
    // The selection screen may be absent; the card then closes alone.
    if (auto* selection = engine::FindObjectOfType<LevelSelectPopup>())
        if (auto* popup = selection->gameObject().GetComponent<uifw::Popup>()) popup->Hide();
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) popup->Hide();
}

}  // namespace UiCtrl::Popup
