/*
 * Names a duel room's fields for reading and checks the numbers once they are filled in. Describe
 * and Check list the same eight fields, so a new field needs a line in both.
 */
#include "game/data/RoomSetting.h"

#include "game/data/RecordCheck.h"
#include "game/data/RecordRanges.h"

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

// The upper end of each pair takes the lower end as its own floor, so a reversed range is blamed
// on the upper field: levels 5 and 3 give "rivalMaxLevel: 3 is outside 5 to 1000". Equal ends
// pass. The lower end comes first because the first fault is the one kept.
std::string RoomSetting::Check(const RoomSetting& room) {
    using namespace RecordRanges;
    return RecordCheck()
        .Whole("id", room.id, 1, kMaxRoomId)
        .Whole("startCoins", room.startCoins, 1, kMaxRoomFee)
        .Whole("startLevel", room.startLevel, 0, kMaxPlayerLevel)
        .Whole("rivalMinLevel", room.rivalMinLevel, 0, kMaxPlayerLevel)
        .Whole("rivalMaxLevel", room.rivalMaxLevel, room.rivalMinLevel, kMaxPlayerLevel)
        .Whole("distance", room.distance, 1, kMaxShotDistance)
        .Float("windMin", room.windMin, 0, kMaxWindSpeed)
        .Float("windMax", room.windMax, room.windMin, kMaxWindSpeed)
        .fault();
}

}  // namespace Pvp
