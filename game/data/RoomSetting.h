#pragma once

#include <string>

#include "engine/content/FieldSet.h"

namespace Pvp {

// One duel room, authored inside its room list entry.
struct RoomSetting {
    // Every field by its name, for the room entries in content and for scripts.
    static void Describe(engine::FieldSet<RoomSetting>& fields);
    // What is wrong with a room as content gives it (each number against its range, the ends of
    // a range in order), naming the field; empty when the room is sound. A room entry that
    // fails it does not load.
    static std::string Check(const RoomSetting& room);

    int id = 0;          // names the room's analytics event and duel scene
    int startCoins = 0;  // entry fee, shown as fee and prize; the base of the payout
    int startLevel = 0;
    int rivalMinLevel = 0;
    int rivalMaxLevel = 0;
    int distance = 0;       // shown on the duel HUD
    float windMin = 0.0f;   // the room's wind speed range, both ends included
    float windMax = 0.0f;
};

}  // namespace Pvp
