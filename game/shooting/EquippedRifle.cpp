/*
 * Looks up the equipped weapon's index in the loaded gun table. The result is a pointer into that
 * table, or null after a warning, so callers must test it.
 */
#include "game/shooting/EquippedRifle.h"

#include <string>

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"

const GunConfig* EquippedRifle::Row(std::string_view reader) {
    const int rifle = GameData::EquipingWeaponIndex();
    if (rifle >= 0 && static_cast<std::size_t>(rifle) < ReadCSV::gunConfig.size())
        return &ReadCSV::gunConfig[static_cast<std::size_t>(rifle)];
    engine::Log::Warning("no gun table row for rifle " + std::to_string(rifle) + "; " + std::string(reader) +
                         " keeps its last values");
    return nullptr;
}
