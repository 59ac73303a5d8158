/*
 * Holds a group of integer settings in values_, one slot for each entry of the settings span and
 * in the same order. Value, Set and ApplyAll first call EnsureLoaded, which fills the slots from
 * the profile store once until Forget clears the flag. Loading applies nothing: ApplyAll pushes
 * all values to where they act, and Set pushes just the one it changes. The inspector's readers
 * and writers go through Value and Set, so scripts meet the same loading and storing.
 */
#include "game/data/SettingTable.h"

#include <algorithm>
#include <optional>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"

namespace {

// The whole number under the key, if it holds one: a key of the other kind answers whichever
// default it is asked with.
std::optional<int> StoredWholeNumber(std::string_view key) {
    const int first = engine::Prefs::GetInt(key, 0);
    // A stored 7 returns at once, and a stored 0 answers 0 to both questions. A text answers 0 and
    // then 1, so it counts as no number.
    if (first != 0 || engine::Prefs::GetInt(key, 1) == 0) return first;
    return std::nullopt;
}

// The stored value, or the default when there is none that fits; a bad one is named in the log.
int ReadStoredSetting(const SettingTable::Setting& setting) {
    // An absent key is the normal state of a new profile, so it gives the default without a
    // warning.
    if (!engine::Prefs::HasKey(setting.key)) return setting.defaultValue;
    const std::optional<int> stored = StoredWholeNumber(setting.key);
    if (stored && *stored >= setting.low && *stored <= setting.high) return *stored;
    engine::Log::Warning("profile: \"" + std::string(setting.key) + "\" holds " +
                         (stored ? std::to_string(*stored) : std::string("no whole number")) + ", not one from " +
                         std::to_string(setting.low) + " to " + std::to_string(setting.high) + "; reading it as " +
                         std::to_string(setting.defaultValue));
    return setting.defaultValue;
}

std::string SettingRefusal(const SettingTable::Setting& setting, const std::string& name) {
    if (setting.isSwitch) return name + " takes true or false";
    return name + " takes a whole number from " + std::to_string(setting.low) + " to " + std::to_string(setting.high);
}

}  // namespace

// The span does not own its settings, so the array behind it must outlive the table. The zeros are
// placeholders until the first load and may lie outside a setting's range.
SettingTable::SettingTable(std::string_view prefix, std::span<const Setting> settings)
    : prefix_(prefix), settings_(settings), values_(settings.size(), 0) {}

int SettingTable::Value(int index) {
    EnsureLoaded();
    // The index is the setting's position in the span given to the constructor; it must be within
    // that span.
    return values_[static_cast<std::size_t>(index)];
}

void SettingTable::Set(int index, int value) {
    // Without this, the first load after a Set would fill the slots again from the store, over the
    // value just set.
    EnsureLoaded();
    const auto slot = static_cast<std::size_t>(index);
    const Setting& setting = settings_[slot];
    // The clamped number is what is kept, applied and stored: with a range of 0 to 10, a 15
    // becomes 10 in all three places.
    values_[slot] = std::clamp(value, setting.low, setting.high);
    setting.apply(values_[slot]);
    engine::Prefs::SetInt(setting.key, values_[slot]);
}

void SettingTable::ApplyAll() {
    EnsureLoaded();
    for (std::size_t slot = 0; slot < settings_.size(); ++slot) settings_[slot].apply(values_[slot]);
}

void SettingTable::RegisterInspectables() {
    for (std::size_t slot = 0; slot < settings_.size(); ++slot) {
        // The callbacks keep this reference and the table's own pointer, so both the table and the
        // settings array must live as long as the inspector may call them.
        const Setting& setting = settings_[slot];
        const int index = static_cast<int>(slot);
        const std::string name = prefix_ + "." + std::string(setting.name);
        engine::Inspector::Register(
            name,
            [this, index, &setting](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                if (setting.isSwitch) return Value(index) != 0;
                return Value(index);
            },
            [this, index, &setting, name](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
                std::optional<int> number;
                if (setting.isSwitch) {
                    // A value that does not read as true or false leaves `number` empty, which the
                    // test below refuses along with numbers out of range.
                    if (const std::optional<bool> on = engine::InspectAsBool(value)) number = *on ? 1 : 0;
                } else {
                    number = engine::InspectAsInt(value);
                }
                // Set would clamp silently; a script is told instead, and the old value stays.
                if (!number || *number < setting.low || *number > setting.high) return SettingRefusal(setting, name);
                Set(index, *number);
                // The value acts for the run; a script must still hear that it was not saved.
                if (engine::Prefs::Store().IsPending(setting.key)) return "store: " + engine::Prefs::Store().WriteError();
                return {};
            });
    }
}

void SettingTable::EnsureLoaded() {
    if (loaded_) return;
    // Each slot is overwritten, so nothing from an earlier run remains after Forget, which clears
    // only the flag.
    for (std::size_t slot = 0; slot < settings_.size(); ++slot) values_[slot] = ReadStoredSetting(settings_[slot]);
    loaded_ = true;
}
