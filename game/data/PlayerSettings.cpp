/*
 * Routes the player's settings through one table whose rows give each setting its name, key,
 * range, default and the action that puts a value to work. The getters and setters only choose a
 * slot and convert between the caller's type and the table's whole numbers. The table holds the
 * values, and a run reset makes it forget them.
 */
#include "game/data/PlayerSettings.h"

#include "game/audio/AudioMix.h"
#include "game/data/SettingTable.h"
#include "sdk/haptics/Haptics.h"

namespace {

// Divides as float, so 80 gives 0.8 where a whole-number division would give 0.
float Fraction(int percent) { return static_cast<float>(percent) / 100.0f; }

// In the order of PlayerSettings' slots.
const SettingTable::Setting kPlayerSettings[] = {
    {"MusicVolume", PlayerSettings::kMusicVolumeKey, PlayerSettings::kVolumeMin, PlayerSettings::kVolumeMax,
     PlayerSettings::kDefaultMusicVolume, [](int percent) { AudioMix::SetMusicVolume(Fraction(percent)); }, false},
    {"EffectsVolume", PlayerSettings::kEffectsVolumeKey, PlayerSettings::kVolumeMin, PlayerSettings::kVolumeMax,
     PlayerSettings::kDefaultEffectsVolume, [](int percent) { AudioMix::SetEffectsVolume(Fraction(percent)); }, false},
    {"AimSensitivity", PlayerSettings::kAimSensitivityKey, PlayerSettings::kAimMin, PlayerSettings::kAimMax,
     PlayerSettings::kDefaultAimSensitivity, [](int) {}, false},  // the camera reads it as it drags
    {"Vibration", PlayerSettings::kVibrationKey, 0, 1, PlayerSettings::kDefaultVibration ? 1 : 0,
     [](int on) { sdk::Haptics::SetEnabled(on != 0); }, true},
    {"DeveloperTools", PlayerSettings::kDeveloperToolsKey, 0, 1, PlayerSettings::kDefaultDeveloperTools ? 1 : 0,
     [](int) {}, true},  // the range's tools read it as they show
};

// Built on the first call and shared by every method here, so a value set through one is what the
// others read.
SettingTable& PlayerSettingTable() {
    static SettingTable table("PlayerSettings", kPlayerSettings);
    return table;
}

}  // namespace

// Values

int PlayerSettings::MusicVolume() { return Value(kMusic); }
int PlayerSettings::EffectsVolume() { return Value(kEffects); }
int PlayerSettings::AimSensitivity() { return Value(kAim); }
// The table holds whole numbers only, so a switch travels as 0 or 1.
bool PlayerSettings::Vibration() { return Value(kVibration) != 0; }
bool PlayerSettings::DeveloperTools() { return Value(kDeveloperTools) != 0; }

void PlayerSettings::SetMusicVolume(int percent) { Set(kMusic, percent); }
void PlayerSettings::SetEffectsVolume(int percent) { Set(kEffects, percent); }
void PlayerSettings::SetAimSensitivity(int percent) { Set(kAim, percent); }
void PlayerSettings::SetVibration(bool on) { Set(kVibration, on ? 1 : 0); }
void PlayerSettings::SetDeveloperTools(bool on) { Set(kDeveloperTools, on ? 1 : 0); }

float PlayerSettings::AimScale() { return Fraction(AimSensitivity()); }

// The rows for aim sensitivity and developer tools have empty actions, as their readers ask for
// the value themselves.
void PlayerSettings::ApplyAll() { PlayerSettingTable().ApplyAll(); }

// The slot is passed as the row's index, so Slot and the rows of kPlayerSettings must change
// together and keep one order.
int PlayerSettings::Value(Slot slot) { return PlayerSettingTable().Value(slot); }

void PlayerSettings::Set(Slot slot, int value) { PlayerSettingTable().Set(slot, value); }

void PlayerSettings::RegisterInspectables() { PlayerSettingTable().RegisterInspectables(); }

// Run state

const engine::RunState::Registration PlayerSettings::runState_("PlayerSettings", &PlayerSettings::ResetRunState);

// Drops the values but not the table, which is static and outlives the run.
void PlayerSettings::ResetRunState() { PlayerSettingTable().Forget(); }
