/*
 * Ties each field of a duel room to the name used for it in content, so changing a string here
 * also means changing the room entries that use it.
 */
#include "game/data/RoomSetting.h"

namespace Pvp {

void RoomSetting::Describe(engine::FieldSet<RoomSetting>& fields) {
    fields.Field("id", &RoomSetting::id)
        .Field("startCoins", &RoomSetting::startCoins)
        .Field("startLevel", &RoomSetting::startLevel)
        .Field("rivalMinLevel", &RoomSetting::rivalMinLevel)
        .Field("rivalMaxLevel", &RoomSetting::rivalMaxLevel)
        .Field("distance", &RoomSetting::distance)
        .Field("windMin", &RoomSetting::windMin)
        .Field("windMax", &RoomSetting::windMax);
}

}  // namespace Pvp
