/*
 * Keeps the duel state that outlives the selection screen: the list of rooms, the room entered and
 * a way to the wind. Awake copies the rooms from the screen, Room::EnterRoom sets the current one,
 * and GenerateWindSpeed takes its range from there. The inspector entries read and write this same
 * static state, so a value set by a script is the one the game uses next.
 */
#include "game/modes/pvp/RoomManager.h"

#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"

namespace Pvp {

std::optional<RoomSetting> RoomManager::CurrentRoomSetting;

namespace {

// Emptying the list also lets the next Awake fill it again, since Awake only fills an empty one.
void ForgetRooms() {
    RoomManager::RoomSettings.clear();
    RoomManager::CurrentRoomSetting.reset();
}

const engine::RunState::Registration roomManagerRunState("Pvp::RoomManager", &ForgetRooms);

// The accessors are called after this function returns. `&value` refers to the caller's float and
// `name` is kept as a bare pointer, so pass a float of static lifetime and a string literal.
void RegisterWindValue(const char* name, float& value) {
    engine::Inspector::Register(
        name, [&value](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return value; },
        [&value, name](engine::Inspector::Indices, const engine::InspectValue& newValue) -> std::string {
            const std::optional<float> number = engine::InspectAsFloat(newValue);
            // A returned text is the error and an empty one means success. A refused value leaves
            // the float as it was.
            if (!number) return std::string(name) + " takes a number";
            value = *number;
            return {};
        });
}

// The set is built on first use and lives until the program ends, because the lookups registered
// below keep references to its fields. A set local to the registering function would leave them
// dangling.
const engine::FieldSet<RoomSetting>& RoomFields() {
    static const engine::FieldSet<RoomSetting> fields = [] {
        engine::FieldSet<RoomSetting> set;
        RoomSetting::Describe(set);
        return set;
    }();
    return fields;
}

// Scripts enter a room by setting its id, to reach the room's scenes without the selection.
void RegisterCurrentRoomField(const engine::FieldAccess<RoomSetting>& field) {
    engine::Inspector::RegisterLookup(
        "RoomManager.CurrentRoomSetting." + field.name,
        [&field](engine::Inspector::Indices) -> engine::Inspector::Result {
            auto& current = RoomManager::CurrentRoomSetting;
            if (!current) return {std::nullopt, "no room is entered"};
            return {field.get(*current), {}};
        },
        [&field](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            auto& current = RoomManager::CurrentRoomSetting;
            // The change is made on a copy, so a refused value neither alters the current room nor
            // creates one. With no room entered, setting id to 3 gives a default record whose id
            // is 3.
            RoomSetting changed = current.value_or(RoomSetting{});
            if (std::string error = field.set(changed, value); !error.empty())
                return "RoomManager.CurrentRoomSetting." + field.name + ": " + error;
            current = changed;
            return {};
        });
}

}  // namespace

void RoomManager::GenerateWindSpeed() {
    if (!CurrentRoomSetting) {
        engine::Log::Error("RoomManager: no room has been entered; the duel keeps the previous wind");
        return;
    }
    Wind::Draw(CurrentRoomSetting->windMin, CurrentRoomSetting->windMax);
}

void RoomManager::GenerateWindSpeedFromLevel() { Wind::FromCurrentLevel(); }

float RoomManager::CurrentWindDirection() { return Wind::Direction(); }

void RoomManager::RegisterInspectables() {
    RegisterWindValue("RoomManager.currentWindSpeed", currentWindSpeed);
    RegisterWindValue("RoomManager.currentPointerDirection", currentPointerDirection);
    engine::Inspector::Register("RoomManager.CurrentWindDirection",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                                    return CurrentWindDirection();
                                });
    // The loop variable must stay a reference: RegisterCurrentRoomField captures it by reference,
    // and a copy would die at the end of each pass.
    for (const auto& field : RoomFields().fields()) RegisterCurrentRoomField(field);
    engine::Inspector::Register("RoomManager.RoomSettings.count",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                                    return static_cast<int>(RoomSettings.size());
                                });
}

void RoomManager::Awake() {
    // Without this check a second screen of 4 rooms would bring the list to 8 entries.
    if (!RoomSettings.empty()) return;
    // Entries whose room cannot be resolved are skipped, so a later room's index here can be lower
    // than its index in `room`.
    for (const engine::Handle<Room>& entry : room)
        if (const Room* listed = entry.Get()) RoomSettings.push_back(listed->roomSetting);
}

}  // namespace Pvp
