/*
 * Moves its object once, in Awake, to the entered room's distance. The current room must therefore
 * be set before the scene loads, because a later change does not move the targets.
 */
#include "game/modes/pvp/RoomTargetDistance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "game/modes/pvp/RoomManager.h"

namespace Pvp {

void RoomTargetDistance::Awake() {
    const auto& room = RoomManager::CurrentRoomSetting;
    if (!room) {
        engine::Log::Warning("\"" + gameObject().Path() + "\": no room entered; the targets stay where the scene puts them");
        return;
    }
    if (room->distance <= 0) {
        engine::Log::Warning("\"" + gameObject().Path() + "\": room " + std::to_string(room->id) + " has no distance (" +
                             std::to_string(room->distance) + "); the targets stay where the scene puts them");
        return;
    }
    // Only the local z changes: (1, 2, 30) in a room of distance 50 becomes (1, 2, 50).
    engine::Vector3 place = transform().localPosition();
    place.z = static_cast<float>(room->distance);
    transform().SetLocalPosition(place);
}

}  // namespace Pvp
