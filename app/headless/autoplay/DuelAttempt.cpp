#include "app/headless/autoplay/DuelAttempt.h"

#include <algorithm>

#include "app/headless/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/shooting/GameManager.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"

namespace {

const std::string kRoomSelectionName = "Room Selection";
const std::string kDuelSettlementName = "PVP - Settlement";
const std::string kDuelClaim = "Main Menu/Popups/" + kDuelSettlementName + "/Claim";

// Generous bounds: a screen shows and a scene loads in well under a second, and ten turns of at
// most 20 s each with their banners and the rival's show last well under five minutes. Past
// them the game is stuck, not slow.
constexpr int kDuelScreenFrames = 10 * script::kFramesPerSecond;
constexpr int kDuelFrames = 300 * script::kFramesPerSecond;
// The player reads the settlement before claiming, as a person does: a press in the frame it
// opens would come before the settlement has worked out the payout.
constexpr int kReadingFrames = script::kFramesPerSecond;
constexpr double kTurnHurrySeconds = 1;

std::string RoomCoinEntry(int roomId) {
    return "Main Menu/Popups/" + kRoomSelectionName + "/Rooms/Room " + std::to_string(roomId) + "/Coins";
}

bool IsPopupShown(const std::vector<uifw::Popup*>& popups, const std::string& name) {
    return std::any_of(popups.begin(), popups.end(), [&](const uifw::Popup* p) { return p->popupName() == name; });
}

}  // namespace

std::optional<DuelResult> DuelAttempt::Play(int roomId, std::string& error) {
    // One object plays many duels, so both counts start afresh. A leftover shot count would keep
    // PlayersTurnReady false for as long as the new duel's record is shorter.
    hands_.ResetFrames();
    shotsFired_ = 0;
    if (!EnterRoom(roomId, error) || !ShootUntilOver(error)) return std::nullopt;
    const Pvp::ModeCtrl& mode = *Pvp::ModeCtrl::Instance;
    // Read before the settlement is left, because leaving waits for the controller's scene to
    // unload. The time stays 0 here, as leaving still steps frames that count.
    DuelResult result{mode.GetGameResult(), Pvp::ModeCtrl::TotalScore(mode.playerRecord), Pvp::ModeCtrl::TotalScore(mode.rivalRecord), 0};
    if (!LeaveSettlement(error)) return std::nullopt;
    result.playSeconds = static_cast<double>(hands_.frames()) / script::kFramesPerSecond;
    return result;
}

// ---- Into the room ---------------------------------------------------------------------------

const std::vector<Pvp::RoomSetting>* DuelAttempt::OpenRooms(std::string& error) {
    hands_.PutAwayPopups(nullptr, kRoomSelectionName);
    if (!IsPopupShown(hands_.ShownPopups(), kRoomSelectionName)) {
        PopupHub* hub = PopupHub::Instance.Get();
        if (!hub) {
            error = "the main menu has no PopupHub to open the room selection";
            return nullptr;
        }
        hub->Open(PopupHub::kRoomSelection);
    }
    // The selection's RoomManager fills the room list when the screen is first made.
    if (!hands_.StepUntil([] { return !Pvp::RoomManager::RoomSettings.empty(); }, kDuelScreenFrames)) {
        error = "the room selection listed no rooms within " + std::to_string(kDuelScreenFrames) + " frames";
        return nullptr;
    }
    return &Pvp::RoomManager::RoomSettings;
}

std::optional<Pvp::RoomSetting> DuelAttempt::OpenRoom(int roomId, std::string& error) {
    const std::vector<Pvp::RoomSetting>* rooms = OpenRooms(error);
    if (!rooms) return std::nullopt;
    const auto room = std::find_if(rooms->begin(), rooms->end(), [&](const Pvp::RoomSetting& r) { return r.id == roomId; });
    if (room != rooms->end()) return *room;
    error = "the room selection has no room " + std::to_string(roomId);
    return std::nullopt;
}

bool DuelAttempt::EnterRoom(int roomId, std::string& error) {
    const auto room = OpenRoom(roomId, error);
    if (!room) return false;
    if (GameData::Coins() < room->startCoins) {
        error = "the player has " + std::to_string(GameData::Coins()) + " coins, short of room " + std::to_string(roomId) +
                "'s fee of " + std::to_string(room->startCoins);
        return false;
    }
    if (!hands_.Press(RoomCoinEntry(roomId), kDuelScreenFrames, error)) return false;
    const bool begun = hands_.StepUntil(
        [&] {
            const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
            if (!mode || hands_.world().IsLoadingScene()) return false;
            scene_ = mode->gameObject().scene()->name();
            return true;
        },
        kDuelScreenFrames);
    if (!begun) error = "no duel of room " + std::to_string(roomId) + " began within " + std::to_string(kDuelScreenFrames) + " frames";
    return begun;
}

// ---- The shots -------------------------------------------------------------------------------

bool DuelAttempt::ShootUntilOver(std::string& error) {
    // Counted from here, so frames spent entering the room do not shorten the duel's allowance.
    // The limit is checked between shots, not during a shot's wait.
    const long lastFrame = hands_.frames() + kDuelFrames;
    while (hands_.frames() < lastFrame) {
        const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
        if (!mode) {
            error = "the duel's controller went away before the duel ended";
            return false;
        }
        // Tested before the turn, so that no shot is prepared in a duel that is already over.
        if (mode->CheckGameOver()) return true;
        if (!PlayersTurnReady()) {
            hands_.Step();
            continue;
        }
        if (!Shoot(error)) return false;
    }
    error = "the duel did not end within " + std::to_string(kDuelFrames / script::kFramesPerSecond) + " s of play";
    return false;
}

// The player's turn has begun (its banner has gone, so the timer runs), the rifle is free, and
// the player's last shot has been recorded.
bool DuelAttempt::PlayersTurnReady() const {
    const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
    // After a second shot `shotsFired_` is 2, so a record of size 1 holds the next shot back until
    // its second entry arrives.
    return mode && mode->isPlayersTurn && mode->_isTimmerEnabled && GameManager::single().isFire &&
           mode->playerRecord.size() >= shotsFired_;
}

bool DuelAttempt::Shoot(std::string& error) {
    const auto turnGoesOn = [] {
        const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
        return mode && mode->isPlayersTurn && mode->_isTimmerEnabled;
    };
    // A player who sees the turn's bar about to run out lets go at once.
    const auto hurry = [&] {
        const Pvp::ModeCtrl* mode = Pvp::ModeCtrl::Instance.Get();
        return mode && mode->_timeLeft < kTurnHurrySeconds + player_.ReactionSeconds();
    };
    const auto outcome = shot_.Take(turnGoesOn, hurry, error);
    if (!outcome) return false;
    if (*outcome == RifleShot::Outcome::Released) ++shotsFired_;
    return true;
}

// ---- The settlement --------------------------------------------------------------------------

bool DuelAttempt::LeaveSettlement(std::string& error) {
    bool pressed = false;
    long readUntil = -1;
    const bool left = hands_.StepUntil(
        [&] {
            if (pressed) return !hands_.world().FindScene(scene_) && !hands_.world().IsLoadingScene();
            if (!IsPopupShown(hands_.ShownPopups(), kDuelSettlementName)) return false;
            if (readUntil < 0) readUntil = hands_.frames() + kReadingFrames;
            if (hands_.frames() < readUntil) return false;
            std::string notYet;
            pressed = hands_.Press(kDuelClaim, 0, notYet);
            return false;
        },
        kDuelScreenFrames + kReadingFrames);
    if (!left)
        error = "the settlement was not claimed, or \"" + scene_ + "\" not unloaded, within " + std::to_string(kDuelScreenFrames) +
                " frames";
    return left;
}
