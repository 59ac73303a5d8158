#include "game/data/PlayerSettings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/audio/AudioMix.h"
#include "sdk/haptics/Haptics.h"

namespace {

// One setting: its inspector name, its key, its range and default, and where it acts.
struct Setting {
    std::string_view name;
    std::string_view key;
    int low;
    int high;
    int defaultValue;
    void (*apply)(int value);
    bool isSwitch;  // read and set by scripts as true or false
};

float Fraction(int percent) { return static_cast<float>(percent) / 100.0f; }

// In the order of PlayerSettings' slots.
const Setting kSettings[] = {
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

// The whole number under the key, if it holds one: a key of the other kind answers whichever
// default it is asked with.
std::optional<int> StoredWholeNumber(std::string_view key) {
    const int first = engine::Prefs::GetInt(key, 0);
    if (first != 0 || engine::Prefs::GetInt(key, 1) == 0) return first;
    return std::nullopt;
}

// The stored value, or the default when there is none that fits; a bad one is named in the log.
int ReadStored(const Setting& setting) {
    if (!engine::Prefs::HasKey(setting.key)) return setting.defaultValue;
    const std::optional<int> stored = StoredWholeNumber(setting.key);
    if (stored && *stored >= setting.low && *stored <= setting.high) return *stored;
    engine::Log::Warning("profile: \"" + std::string(setting.key) + "\" holds " +
                         (stored ? std::to_string(*stored) : std::string("no whole number")) + ", not one from " +
                         std::to_string(setting.low) + " to " + std::to_string(setting.high) + "; reading it as " +
                         std::to_string(setting.defaultValue));
    return setting.defaultValue;
}

std::string Refusal(const Setting& setting, const std::string& name) {
    if (setting.isSwitch) return name + " takes true or false";
    return name + " takes a whole number from " + std::to_string(setting.low) + " to " + std::to_string(setting.high);
}

}  // namespace

// Values

int PlayerSettings::MusicVolume() { return Value(kMusic); }
int PlayerSettings::EffectsVolume() { return Value(kEffects); }
int PlayerSettings::AimSensitivity() { return Value(kAim); }
bool PlayerSettings::Vibration() { return Value(kVibration) != 0; }
bool PlayerSettings::DeveloperTools() { return Value(kDeveloperTools) != 0; }

void PlayerSettings::SetMusicVolume(int percent) { Set(kMusic, percent); }
void PlayerSettings::SetEffectsVolume(int percent) { Set(kEffects, percent); }
void PlayerSettings::SetAimSensitivity(int percent) { Set(kAim, percent); }
void PlayerSettings::SetVibration(bool on) { Set(kVibration, on ? 1 : 0); }
void PlayerSettings::SetDeveloperTools(bool on) { Set(kDeveloperTools, on ? 1 : 0); }

float PlayerSettings::AimScale() { return Fraction(AimSensitivity()); }

void PlayerSettings::ApplyAll() {
    EnsureLoaded();
    for (int slot = 0; slot < kSlotCount; ++slot) kSettings[slot].apply(values_[slot]);
}

int PlayerSettings::Value(Slot slot) {
    EnsureLoaded();
    return values_[slot];
}

void PlayerSettings::Set(Slot slot, int value) {
    EnsureLoaded();
    const Setting& setting = kSettings[slot];
    values_[slot] = std::clamp(value, setting.low, setting.high);
    setting.apply(values_[slot]);
    engine::Prefs::SetInt(setting.key, values_[slot]);
}

// Inspection

void PlayerSettings::RegisterInspectables() {
    for (int index = 0; index < kSlotCount; ++index) {
        const auto slot = static_cast<Slot>(index);
        const Setting& setting = kSettings[slot];
        const std::string name = "PlayerSettings." + std::string(setting.name);
        engine::Inspector::Register(
            name,
            [slot, &setting](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                if (setting.isSwitch) return Value(slot) != 0;
                return Value(slot);
            },
            [slot, &setting, name](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
                std::optional<int> number;
                if (setting.isSwitch) {
                    if (const std::optional<bool> on = engine::InspectAsBool(value)) number = *on ? 1 : 0;
                } else {
                    number = engine::InspectAsInt(value);
                }
                if (!number || *number < setting.low || *number > setting.high) return Refusal(setting, name);
                Set(slot, *number);
                // The value acts for the run; a script must still hear that it was not saved.
                if (engine::Prefs::Store().IsPending(setting.key)) return "store: " + engine::Prefs::Store().WriteError();
                return {};
            });
    }
}

// Run state

const engine::RunState::Registration PlayerSettings::runState_("PlayerSettings", &PlayerSettings::ResetRunState);

void PlayerSettings::ResetRunState() { loaded_ = false; }

void PlayerSettings::EnsureLoaded() {
    if (loaded_) return;
    for (int slot = 0; slot < kSlotCount; ++slot) values_[slot] = ReadStored(kSettings[slot]);
    loaded_ = true;
}
