#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/RoomSetting.h"
#include "uifw/widgets/Text.h"

namespace Pvp {

// One room on the room selection screen, with its authored record. Entering makes it the
// current room, draws a new rival and goes to the duel; it costs the fee in coins, or a
// rewarded video watched to its reward. The fee is taken with the duel's entry record
// (DuelEntry), which the settlement closes.
class Room : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Room";
    static void Describe(engine::FieldSet<Room>& fields) {
        fields.Field("roomSetting", &Room::roomSetting)
            .Field("prizeText", &Room::prizeText)
            .Field("enterFeeText", &Room::enterFeeText)
            .Method("EnterRoomByCoins", &Room::EnterRoomByCoins)
            .Method("EnterRoomByRv", &Room::EnterRoomByRv)
            .Method("EnterRoom", &Room::EnterRoom);
    }

    // The entry buttons. Too few coins opens the tool tip "Not Enough Coins." and changes
    // nothing; exactly the fee is enough. A press while the selection is already on its way out
    // (a room was entered) does nothing, so a quick second press never pays twice. A room whose
    // duel scenes are missing takes nothing and says so in the tool tip kUnplayableMessage.
    void EnterRoomByCoins();
    void EnterRoomByRv();
    // Current room, "EnterPVPRoom{id}", a new rival (avatar, then name), "Go To PVP", and the
    // selection hides.
    void EnterRoom();

    static constexpr const char* kUnplayableMessage = "This room cannot be played now.";

    RoomSetting roomSetting;
    engine::Handle<uifw::Text> prizeText;     // what a win pays, twice the fee
    engine::Handle<uifw::Text> enterFeeText;  // the fee

protected:
    void Start() override;

private:
    bool CanBePlayed() const;
};

}  // namespace Pvp
