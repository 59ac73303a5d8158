/*
 * Settles a won level as soon as its popup is created. Awake takes the score from PveCtrl and the
 * thresholds and reward from the current level, fills the texts and stars, then pays and records.
 * The buttons only navigate, through SettlementFlow, so pressing them pays nothing more.
 */
#include "game/modes/pve/PveWinPopup.h"

#include <string>

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/data/LevelAsset.h"
#include "game/data/PveRecordManager.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pve/SettlementFlow.h"
#include "game/modes/pve/StageText.h"
#include "game/services/Tracking.h"
#include "uifw/widgets/ShowText.h"

namespace UiCtrl::Popup {

// Tests the highest threshold first, which relies on the three rising: with 10, 20 and 30, a score
// of 25 misses the third, reaches the second and earns 2.
int PveWinPopup::Stars(int totalScore, const Pve::LevelAsset& level) {
    if (totalScore >= level.star3Cond) return 3;
    if (totalScore >= level.star2Cond) return 2;
    if (totalScore >= level.star1Cond) return 1;
    return 0;
}

// Awake, as the hub creates the popup: the payout belongs to the level's end, not to its show.
void PveWinPopup::Awake() {
    const auto& level = Pve::LevelAsset::CurrentLevelAsset;
    const Pve::PveCtrl* ctrl = Pve::PveCtrl::Instance.Get();
    if (!level || !ctrl) {
        engine::Log::Error("PveWinPopup: no level is being played, so nothing is paid or recorded");
        return;
    }
    const int score = ctrl->totalScore;
    if (uifw::Text* text = stageText.Get()) Pve::SayStage(*text, level->level);
    uifw::ShowText(finalScoreText, std::to_string(score));
    uifw::ShowText(expText, "+" + std::to_string(level->reward));

    const int stars = Stars(score, *level.Get());
    // Toggle i stands for star i + 1, so 2 stars switch on toggles 0 and 1 and switch off 2. A
    // shorter list is accepted, and toggles past the third are left alone.
    for (std::size_t i = 0; i < starToggles.size() && i < 3; ++i)
        if (uifw::Toggle* star = starToggles[i].Get()) star->SetIsOn(stars >= static_cast<int>(i) + 1);
    {
        // The guard lives only to the closing brace, which keeps the tracking call outside the
        // transaction.
        const auto reward = GameData::Transaction();  // the coins and the level's record: both or neither
        GameData::AddToBalance(Currency::Coins, level->reward);
        Pve::PveRecordManager::CompleteRecord(level->level, stars);
    }
    Tracking::Tracking::Track("PVEWin", "");
}

void PveWinPopup::Leave() { Pve::SettlementFlow::Leave(*this); }
void PveWinPopup::Next() { Pve::SettlementFlow::Next(*this, true); }

}  // namespace UiCtrl::Popup
