/*
 * Sets the wind for a match from one of two sources, the entered duel room's range or the current
 * level's fixed speed, and pairs it with a random arrow angle. Both paths write the same static
 * floats, so the latest draw wins whichever mode made it. The room or level has to be in place
 * before its generator runs. The direction is never stored but worked out from the arrow on each
 * call, and the inspector entries read and write the live values.
 */
#include "game/shooting/ballistics/RoomManager.h"

#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"

namespace Pvp {

std::optional<RoomSetting> RoomManager::CurrentRoomSetting;
float RoomManager::currentWindSpeed = 0.0f;
float RoomManager::currentPointerDirection = 0.0f;

namespace {

// Dropping the room along with the wind means a duel draw in a new run needs a fresh room entry
// and cannot reuse the earlier room's range.
void Calm() {
    RoomManager::CurrentRoomSetting.reset();
    RoomManager::currentWindSpeed = 0.0f;
    RoomManager::currentPointerDirection = 0.0f;
}

// Constructed during static initialisation, so the reset is hooked up without a call from
// elsewhere.
const engine::RunState::Registration registered("Pvp::RoomManager", &Calm);

// Both lambdas outlive this call and keep a reference to the value and the bare name pointer, so
// pass only static variables and string literals.
void RegisterWindValue(const char* name, float& value) {
    engine::Inspector::Register(
        name, [&value](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return value; },
        [&value, name](engine::Inspector::Indices, const engine::InspectValue& newValue) -> std::string {
            const std::optional<float> number = engine::InspectAsFloat(newValue);
            if (!number) return std::string(name) + " takes a number";
            value = *number;
            return {};
        });
}

}  // namespace

void RoomManager::GenerateWindSpeed() {
    if (!CurrentRoomSetting) {
        engine::Log::Error("RoomManager: no room has been entered; the duel keeps the previous wind");
        return;
    }
    currentWindSpeed = engine::Random::Range(CurrentRoomSetting->windMin, CurrentRoomSetting->windMax);
    DrawPointerDirection();
}

void RoomManager::GenerateWindSpeedFromLevel() {
    const auto& level = Pve::LevelAsset::CurrentLevelAsset;
    if (!level) {
        engine::Log::Error("RoomManager: no level has been chosen; the level keeps the previous wind");
        return;
    }
    currentWindSpeed = level->vW;
    DrawPointerDirection();
}

float RoomManager::CurrentWindDirection() {
    // Pointer 0 gives 90, pointer 90 gives 0 and so 360, pointer 300 gives -210 and so 150. One
    // added turn is enough because a pointer of at most 360 never takes the angle below -270.
    const float angle = 90.0f - currentPointerDirection;
    return angle <= 0.0f ? angle + 360.0f : angle;
}

void RoomManager::RegisterInspectables() {
    RegisterWindValue("RoomManager.currentWindSpeed", currentWindSpeed);
    RegisterWindValue("RoomManager.currentPointerDirection", currentPointerDirection);
    engine::Inspector::Register("RoomManager.CurrentWindDirection",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                                    return CurrentWindDirection();
                                });
    // Scripts enter a room by its id to reach the room's scenes before room entry exists.
    engine::Inspector::RegisterLookup(
        "RoomManager.CurrentRoomSetting.id",
        [](engine::Inspector::Indices) -> engine::Inspector::Result {
            if (!CurrentRoomSetting) return {std::nullopt, "no room is entered"};
            return {CurrentRoomSetting->id, {}};
        },
        [](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            const std::optional<int> id = engine::InspectAsInt(value);
            if (!id) return "RoomManager.CurrentRoomSetting.id takes a whole number";
            // Without a room a default one is made to carry the id; an entered room keeps its
            // other fields. Either way GenerateWindSpeed finds a room from then on.
            if (!CurrentRoomSetting) CurrentRoomSetting.emplace();
            CurrentRoomSetting->id = *id;
            return {};
        });
}

void RoomManager::DrawPointerDirection() { currentPointerDirection = engine::Random::Range(0.0f, 360.0f); }

}  // namespace Pvp
