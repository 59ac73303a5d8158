#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/RoomSetting.h"
#include "game/modes/pvp/Room.h"
#include "game/shooting/ballistics/Wind.h"

namespace Pvp {

// The duel rooms, the room entered and the match's wind (the wind's own state, under the names the
// duel reads). The wind persists across matches until a mode controller draws it again; the
// current room stays until the next room entry. As a component it sits on the room selection
// screen and lists the screen's rooms.
class RoomManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RoomManager";
    static void Describe(engine::FieldSet<RoomManager>& fields) { fields.Field("room", &RoomManager::room); }

    // Every room's record in the order of the first screen's `room`: filled when the first
    // screen of the run is created, never cleared, so later screens add nothing.
    static inline std::vector<RoomSetting> RoomSettings;

    // Current room and wind (the wind's own, by these names)
    // A new run starts with no room and no wind.
    static std::optional<RoomSetting> CurrentRoomSetting;  // none until a room is entered
    static inline float& currentWindSpeed = Wind::speed;
    static inline float& currentPointerDirection = Wind::pointerDirection;

    // Drawing the wind. Without a current room (or level) the wind stays as it is and the log says why.
    static void GenerateWindSpeed();           // duel: speed within the room's range
    static void GenerateWindSpeedFromLevel();  // campaign: the current level's speed (Wind::FromCurrentLevel)

    // The arrow angle as a mathematical angle, in (0, 360]: 90 - pointer, wrapped up by 360.
    static float CurrentWindDirection();

    // "RoomManager.currentWindSpeed", ".currentPointerDirection", ".CurrentWindDirection" (read-only),
    // "RoomManager.CurrentRoomSetting.<field>" (a set with no room entered starts from an empty
    // record) and "RoomManager.RoomSettings.count" (read-only).
    static void RegisterInspectables();

    std::vector<engine::Handle<Room>> room;  // the screen's rooms, in display order

protected:
    void Awake() override;
};

}  // namespace Pvp
