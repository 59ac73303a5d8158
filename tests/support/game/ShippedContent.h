#pragma once

#include <vector>

#include "game/data/RoomSetting.h"

// Records of the shipped content that tests of the game's tuning read, as the game reads them.
namespace ShippedContent {

// The duel rooms as the shipped room selection lists them, in display order. Shows the popup
// "Room Selection" in the running world, whose rooms the game lists as it is created.
std::vector<Pvp::RoomSetting> Rooms();

// The slowest muzzle velocity of the shipped rifles: the one that needs the longest hold-off.
float SlowestMuzzleVelocity();
// The muzzle velocity of a new profile's rifle.
float StarterMuzzleVelocity();

}  // namespace ShippedContent
