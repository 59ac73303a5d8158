#pragma once

#include <nlohmann/json.hpp>

namespace pointgen {

constexpr int kRoomCount = 5;

// templates/RoomRivalPoints<room>.json: the level-one rival's points that room `room`'s scenes carry.
nlohmann::ordered_json RoomRivalPoints(int room);

}  // namespace pointgen
