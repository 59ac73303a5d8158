/*
 * Turns a finished duel into a payout and handles the two ways of leaving the settlement. Start
 * settles first and asks for the interstitial afterwards, so the payout never waits for the ad.
 * Settle reads the records from ModeCtrl and the fee from RoomManager, and leaves the paid amount
 * in _coins, which the video claim later pays again. Two flags guard the steps: settled_ the
 * payout, claimed_ the exit.
 */
#include "game/modes/pvp/PvpSettlementPopup.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/data/SaturatingSum.h"
#include "game/modes/pvp/DuelEntry.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/services/AdManager.h"
#include "game/services/Tracking.h"
#include "game/shooting/GameManager.h"
#include "game/modes/pvp/RoomManager.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/ShowText.h"

namespace UiCtrl::Popup {
namespace {

std::string PlusAmount(int amount) { return "+ " + std::to_string(amount); }

}  // namespace

// The popup component is looked up on the same game object; without it the banner is not tied to
// showing and hiding.
void PvpSettlementPopup::Awake() {
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) {
        popup->SetShowStartAction([this] { ShowBanner(); });
        popup->SetHideFinishedAction([this] { HideBanner(); });
    }
}

void PvpSettlementPopup::Start() {
    Settle();
    Monetize::AdManager::ShowInterstitial(nullptr);
}

void PvpSettlementPopup::Settle() {
    if (settled_) return;
    const Pvp::ModeCtrl* duel = Pvp::ModeCtrl::Instance.Get();
    const auto& room = Pvp::RoomManager::CurrentRoomSetting;
    // Leaves settled_ false, so a later call can still settle once a duel and a room are there.
    if (!duel || !room) {
        engine::Log::Error("PvpSettlementPopup: no duel has been played in a room, so nothing is paid or recorded");
        return;
    }
    settled_ = true;
    const int playerTotal = Pvp::ModeCtrl::TotalScore(duel->playerRecord);
    const int rivalTotal = Pvp::ModeCtrl::TotalScore(duel->rivalRecord);
    // With a fee of 100 and totals of 43 to 38 the player gets 200 coins and 43 experience. A draw
    // at 43 gives 100 coins and 21 experience, as the integer division drops the half.
    switch (duel->GetGameResult()) {
        case Pvp::ModeCtrl::GameResult::Win:
            _coins = SaturatingSum(room->startCoins, room->startCoins, "duel prize");
            _exp = playerTotal;
            break;
        case Pvp::ModeCtrl::GameResult::Draw:
            _coins = room->startCoins;
            _exp = playerTotal / 2;
            break;
        case Pvp::ModeCtrl::GameResult::Fail:
            _coins = 0;
            _exp = 0;
            break;
    }
    uifw::ShowText(coinText, PlusAmount(_coins));
    // Shows what the player will have received in all after the video, not the extra amount: "+
    // 400" for a prize of 200.
    uifw::ShowText(coinDoubleText, PlusAmount(SaturatingSum(_coins, _coins, "doubled duel prize")));
    uifw::ShowText(expText, PlusAmount(_exp));

    const PlayerInfo::RivalInfo* rival = PlayerInfo::RivalInfo::Instance.Get();
    {
        // The payout, the entry's close and the history row: all, or none after a crash. The
        // history file is written once this has committed.
        const auto settlement = GameData::Transaction();
        if (_coins != 0) GameData::AddToBalance(Currency::Coins, _coins);
        GameData::SetPlayerExperience(SaturatingSum(GameData::PlayerExperience(), _exp, "PlayerExperience"));
        // The entry is closed after a lost duel as well, not only when coins are paid.
        Pvp::DuelEntry::Close();
        GameManager::single().AddHistory(rival ? rival->RivalName() : std::string(), playerTotal, rivalTotal);
    }
    Tracking::Tracking::Track("AcvPVPRoom" + std::to_string(room->id), "完成房间");
}

void PvpSettlementPopup::Claim() {
    if (claimed_) return;
    // Set before the event and the hide, so a press that arrives during either finds the claim
    // already made.
    claimed_ = true;
    uifw::UiEvents::Send("Back To Room");
    if (auto* popup = gameObject().GetComponent<uifw::Popup>()) popup->Hide();
}

void PvpSettlementPopup::RvClaim() {
    if (claimed_) return;
    // The video may outlast this popup, so the reward action holds it weakly and does nothing once
    // it is gone.
    const engine::Handle<PvpSettlementPopup> self(this);
    Monetize::AdManager::ShowRv(
        [self] {
            PvpSettlementPopup* settlement = self.Get();
            // claimed_ is tested again because a plain claim can be made while the video is still
            // pending.
            if (!settlement || settlement->claimed_) return;
            settlement->PayTheVideosDouble();
            settlement->Claim();
        },
        nullptr);
}

// The settlement paid the prize once already; the video adds it a second time.
void PvpSettlementPopup::PayTheVideosDouble() {
    // A prize of 200 adds another 200 to the balance, and _coins then becomes 400, the total paid.
    // After a lost duel there is nothing to add.
    if (_coins != 0) GameData::AddToBalance(Currency::Coins, _coins);
    _coins = SaturatingSum(_coins, _coins, "doubled duel prize");
}

void PvpSettlementPopup::ShowBanner() { Monetize::AdManager::ShowMediumBanner(); }
void PvpSettlementPopup::HideBanner() { Monetize::AdManager::HideMediumBanner(); }

}  // namespace UiCtrl::Popup
