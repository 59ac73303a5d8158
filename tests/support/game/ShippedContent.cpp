/*
 * Reads rooms and rifle velocities through the game's own loaders, so tests follow the shipped
 * tables instead of copying numbers.
 */
#include "support/game/ShippedContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/ConfigTableReader.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/modes/pvp/RoomManager.h"
#include "uifw/popups/PopupCatalogue.h"

namespace ShippedContent {

std::vector<Pvp::RoomSetting> Rooms() {
    // Called for its side effect too: creating the popup fills RoomSettings, which is read next.
    EXPECT_NE(uifw::PopupCatalogue::Get("Room Selection"), nullptr);
    return Pvp::RoomManager::RoomSettings;
}

float SlowestMuzzleVelocity() {
    std::vector<GunConfig> rifles;
    const auto read = ConfigTableReader::ReadGunConfig("GunConfig", ReadCSV::ReadTextAsset("GunConfig"), rifles);
    EXPECT_EQ(read.error, "");
    // Stays infinite if the table yields no rifles.
    float slowest = INFINITY;
    for (const GunConfig& rifle : rifles) slowest = std::min(slowest, rifle.VA);
    return slowest;
}

float StarterMuzzleVelocity() {
    std::vector<GunConfig> rifles;
    const auto read = ConfigTableReader::ReadGunConfig("GunConfig", ReadCSV::ReadTextAsset("GunConfig"), rifles);
    EXPECT_EQ(read.error, "");
    const auto rifle = static_cast<std::size_t>(GameData::EquipingWeaponIndex());
    EXPECT_LT(rifle, rifles.size());
    // EXPECT_LT does not stop the function, so the index is checked again; a negative one became
    // huge in the cast and also gives 0.
    return rifle < rifles.size() ? rifles[rifle].VA : 0;
}

}  // namespace ShippedContent
