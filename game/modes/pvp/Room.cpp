/*
 * Turns a press on a room's entry button into a duel. Both entry paths first check that the
 * selection is still up and the room's scenes exist, then make the entry record through DuelEntry
 * and finish in EnterRoom. The coin path does this at once, while the video path does it in a
 * callback when the reward comes. EnterRoom itself checks and charges nothing, so a caller has to
 * do both before it.
 */
#include "game/modes/pvp/Room.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/data/SaturatingSum.h"
#include "game/modes/pvp/DuelEntry.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/modes/pvp/RoomSelectPopup.h"
#include "game/services/AdManager.h"
#include "game/services/Tracking.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/PopupHub.h"
#include "game/modes/flow/SceneLoader.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/ShowText.h"

namespace Pvp {
namespace {

uifw::Popup* SelectionPopup() {
    // The popup is looked up on the object that carries RoomSelectPopup. The result is null when
    // no selection is loaded.
    auto* selection = engine::FindObjectOfType<UiCtrl::Popup::RoomSelectPopup>();
    return selection ? selection->gameObject().GetComponent<uifw::Popup>() : nullptr;
}

// A room was entered already and the selection is hiding.
bool SelectionIsLeaving() {
    // Without a popup the answer is false, so a missing selection screen does not block entry.
    const uifw::Popup* popup = SelectionPopup();
    return popup && !popup->isShown();
}

void OpenRoomToolTip(const std::string& message) {
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->OpenToolTip(message);
}

}  // namespace

// The prize shown is what a win pays: twice the fee (the settlement's payout).
void Room::Start() {
    // A fee of 50 shows a prize of 100.
    const int prize = SaturatingSum(roomSetting.startCoins, roomSetting.startCoins, "room prize");
    uifw::ShowText(prizeText, std::to_string(prize));
    uifw::ShowText(enterFeeText, std::to_string(roomSetting.startCoins));
}

void Room::EnterRoomByCoins() {
    if (SelectionIsLeaving() || !CanBePlayed()) return;
    // With a fee of 100, 99 coins are refused and 100 are enough.
    if (GameData::Coins() < roomSetting.startCoins) {
        OpenRoomToolTip("Not Enough Coins.");
        return;
    }
    DuelEntry::Enter(roomSetting, roomSetting.startCoins);
    EnterRoom();
}

void Room::EnterRoomByRv() {
    if (SelectionIsLeaving() || !CanBePlayed()) return;
    // The callback holds a handle, not `this`, because the room may be gone when the video ends.
    // In that case no entry is recorded and no duel starts.
    const engine::Handle<Room> self(this);
    Monetize::AdManager::ShowRv(
        [self] {
            if (Room* room = self.Get()) {
                // The video has paid for this entry, so the fee passed on is 0.
                DuelEntry::Enter(room->roomSetting, 0);
                room->EnterRoom();
            }
        },
        nullptr);
}

// Either of the room's duel scenes may be drawn, so both must be there before anything is paid.
bool Room::CanBePlayed() const {
    // Variants count from 1 up to and including kPvpSceneVariants, and the first missing scene
    // settles the answer.
    for (int variant = 1; variant <= SceneLoader::kPvpSceneVariants; ++variant) {
        const std::string scene = SceneLoader::PvpSceneName(roomSetting.id, variant);
        if (engine::World::Current().content().SceneExists(scene)) continue;
        engine::Log::Error("Room " + std::to_string(roomSetting.id) + ": its duel scene \"" + scene +
                           "\" is missing, so the room is not entered and nothing is paid");
        OpenRoomToolTip(kUnplayableMessage);
        return false;
    }
    return true;
}

void Room::EnterRoom() {
    // This stores a copy of the record, so the current room does not depend on this component
    // staying loaded.
    RoomManager::CurrentRoomSetting = roomSetting;
    Tracking::Tracking::Track("EnterPVPRoom" + std::to_string(roomSetting.id), "");
    if (PlayerInfo::RivalInfo* rival = PlayerInfo::RivalInfo::Instance.Get()) {
        rival->GenAvatar();
        rival->GenName();
    } else {
        engine::Log::Error("Room: no RivalInfo is loaded, so the duel keeps the last rival");
    }
    // The event goes out after the room and the rival are set, so whoever handles it finds both
    // ready.
    uifw::UiEvents::Send("Go To PVP");
    if (uifw::Popup* popup = SelectionPopup()) popup->Hide();
}

}  // namespace Pvp
