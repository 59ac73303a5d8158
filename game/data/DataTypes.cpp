/*
 * Registers the data layer with the engine: ReadCSV as a component type, then the inspectable
 * values of the profile, records and settings. Each class describes its own values, so a new one
 * needs only its call added here.
 */
#include "game/data/DataTypes.h"

#include "engine/content/ComponentType.h"
#include "game/data/AccessibilitySettings.h"
#include "game/data/GameData.h"
#include "game/data/KeyBindings.h"
#include "game/data/LanguageSetting.h"
#include "game/data/PlayerSettings.h"
#include "game/data/RenderQuality.h"
#include "game/data/PveRecordManager.h"
#include "game/data/ReadCSV.h"
#include "game/data/UserInfo.h"

void RegisterDataTypes() {
    // ReadCSV is the only component here, and so the only entry for the type registry; the other
    // calls concern inspection.
    engine::TypeRegistry::Register<ReadCSV>();
    GameData::RegisterInspectables();
    Pve::PveRecordManager::RegisterInspectables();
    ReadCSV::RegisterInspectables();
    PlayerSettings::RegisterInspectables();
    RenderQuality::RegisterInspectables();
    PlayerInfo::UserInfo::RegisterInspectables();
    LanguageSetting::RegisterInspectables();
    AccessibilitySettings::RegisterInspectables();
    KeyBindings::RegisterInspectables();
}
