#pragma once

#include <optional>

#include "game/data/RoomSetting.h"

namespace Pvp {

// The duel rooms and the wind of the current match. The wind persists across matches until a mode
// controller draws it again; the current room stays until the next room entry.
class RoomManager {
public:
    // Current room and wind
    // A new run starts with no room and no wind.
    static std::optional<RoomSetting> CurrentRoomSetting;  // none until a room is entered
    static float currentWindSpeed;                         // in the shot solver's units, 0 at first
    static float currentPointerDirection;                  // wind arrow on screen, degrees 0 to 360; 0 at first

    // Drawing the wind. Without a current room (or level) the wind stays as it is and the log says why.
    static void GenerateWindSpeed();           // duel: speed within the room's range
    static void GenerateWindSpeedFromLevel();  // campaign: the current level's speed

    // The arrow angle as a mathematical angle, in (0, 360]: 90 - pointer, wrapped up by 360.
    static float CurrentWindDirection();

    // "RoomManager.currentWindSpeed", ".currentPointerDirection", ".CurrentWindDirection" (read-only).
    static void RegisterInspectables();

private:
    static void DrawPointerDirection();
};

}  // namespace Pvp
