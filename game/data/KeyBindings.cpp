/*
 * Keeps one key for each of twelve actions, read from the preference store on first use and saved
 * as a whole set after a change. kActionRows supplies the ids, names and defaults, and an action's
 * enum value is its index both there and in Keys(). KeyOf and Bind load the set before touching
 * it. Bind and the loader share BindingRefusal, so stored keys obey the same rules as newly bound
 * ones. ResetRunState clears loaded_, which makes the next access read the store again.
 */
#include "game/data/KeyBindings.h"

#include <algorithm>

#include "engine/input/KeyName.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"

namespace {

struct ActionRow {
    KeyBindings::Action action;
    // Part of the store key and of the inspector's name: changing an id leaves the player's saved
    // key behind under the old one.
    std::string_view id;
    std::string_view name;
    // The defaults must differ from one another and stay out of kUiKeys, because ResetToDefaults
    // and the fallback in EnsureLoaded assign them without a check.
    std::string_view defaultKey;
};

// In the order of the actions.
constexpr ActionRow kActionRows[KeyBindings::kActionCount] = {
    {KeyBindings::Action::Fire, "Fire", "Fire", "Space"},
    {KeyBindings::Action::Reload, "Reload", "Reload", "R"},
    {KeyBindings::Action::Knife, "Knife", "Knife", "Q"},
    {KeyBindings::Action::SecondKnife, "SecondKnife", "Knife (second)", "F"},
    {KeyBindings::Action::Inspect, "Inspect", "Inspect", "T"},
    {KeyBindings::Action::Holster, "Holster", "Holster", "E"},
    {KeyBindings::Action::TimeScale1, "TimeScale1", "Time scale 1", "1"},
    {KeyBindings::Action::TimeScaleHalf, "TimeScaleHalf", "Time scale 0.5", "2"},
    {KeyBindings::Action::TimeScaleQuarter, "TimeScaleQuarter", "Time scale 0.25", "3"},
    {KeyBindings::Action::TimeScaleTenth, "TimeScaleTenth", "Time scale 0.1", "4"},
    {KeyBindings::Action::TimeScaleStill, "TimeScaleStill", "Time scale 0", "5"},
    {KeyBindings::Action::FullScreen, "FullScreen", "Full screen", "F11"},
};

// They move and press the focus on every screen, and Escape goes back.
constexpr std::string_view kUiKeys[] = {"Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow",
                                        "Tab",      "Return",     "Escape"};

// Indexes by enum value, so a row out of place in kActionRows would hand out another action's id,
// name and default.
const ActionRow& ActionRowOf(KeyBindings::Action action) { return kActionRows[static_cast<int>(action)]; }

std::string BindingStoreKeyOf(KeyBindings::Action action) {
    return std::string(KeyBindings::kStoreKeyPrefix) + std::string(ActionRowOf(action).id);
}

bool IsFocusKey(std::string_view key) {
    return std::find(std::begin(kUiKeys), std::end(kUiKeys), key) != std::end(kUiKeys);
}

// Why `key` cannot be bound to `action` next to `keys`, or empty.
using BoundKeys = std::array<std::string, KeyBindings::kActionCount>;

// `keys` is the current set when Bind asks and the stored set when EnsureLoaded does.
std::string BindingRefusal(KeyBindings::Action action, std::string_view key, const BoundKeys& keys) {
    if (!engine::IsKeyName(key)) return "\"" + std::string(key) + "\" is not a key";
    if (IsFocusKey(key)) return "\"" + std::string(key) + "\" moves through the screens: it cannot be a game key";
    // The action's own row is skipped, since on loading its key is already in `keys` and would
    // clash with itself. With the defaults in place, binding Fire to "R" stops at Reload's row,
    // and the message says that Fire keeps "Space".
    for (const ActionRow& row : kActionRows)
        if (row.action != action && keys[static_cast<int>(row.action)] == key)
            return "\"" + std::string(key) + "\" is already the key of " + std::string(row.name) + ": " +
                   std::string(ActionRowOf(action).name) + " keeps \"" + keys[static_cast<int>(action)] + "\"";
    return {};
}

}  // namespace

const engine::RunState::Registration KeyBindings::runState_("KeyBindings", &KeyBindings::ResetRunState);

std::string_view KeyBindings::IdOf(Action action) { return ActionRowOf(action).id; }
std::string_view KeyBindings::NameOf(Action action) { return ActionRowOf(action).name; }
std::string_view KeyBindings::DefaultKeyOf(Action action) { return ActionRowOf(action).defaultKey; }

const std::array<KeyBindings::Action, KeyBindings::kActionCount>& KeyBindings::Actions() {
    // Built once from the table, so the list and its order follow kActionRows.
    static const std::array<Action, kActionCount> actions = [] {
        std::array<Action, kActionCount> all{};
        for (int i = 0; i < kActionCount; ++i) all[i] = kActionRows[i].action;
        return all;
    }();
    return actions;
}

// `action` is left as it was when no row has the id.
bool KeyBindings::FindAction(std::string_view id, Action& action) {
    for (const ActionRow& row : kActionRows)
        if (row.id == id) {
            action = row.action;
            return true;
        }
    return false;
}

// The reference points into the shared array, so it shows the new key after a later Bind; copy it
// to keep the old one.
const std::string& KeyBindings::KeyOf(Action action) {
    EnsureLoaded();
    return Keys()[static_cast<int>(action)];
}

std::string KeyBindings::Bind(Action action, const std::string& key) {
    EnsureLoaded();
    // Returns before Save, so after a load that fell back to the defaults, binding a default again
    // leaves the faulty stored keys in place.
    if (Keys()[static_cast<int>(action)] == key) return {};
    if (std::string refusal = BindingRefusal(action, key, Keys()); !refusal.empty()) return refusal;
    Keys()[static_cast<int>(action)] = key;
    Save();
    return {};
}

void KeyBindings::ResetToDefaults() {
    for (const ActionRow& row : kActionRows) Keys()[static_cast<int>(row.action)] = std::string(row.defaultKey);
    // The set is complete without the store, so a later EnsureLoaded has nothing to read.
    loaded_ = true;
    Save();
}

std::array<std::string, KeyBindings::kActionCount>& KeyBindings::Keys() {
    static std::array<std::string, kActionCount> keys;
    return keys;
}

void KeyBindings::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    // The whole set is read before it is checked, so each key is compared with the other stored
    // keys and not with defaults. A profile that swaps Reload to "Q" and Knife to "R" therefore
    // passes.
    std::array<std::string, kActionCount> stored;
    for (const ActionRow& row : kActionRows)
        stored[static_cast<int>(row.action)] = engine::Prefs::GetString(BindingStoreKeyOf(row.action), row.defaultKey);
    for (const ActionRow& row : kActionRows) {
        const std::string& key = stored[static_cast<int>(row.action)];
        if (const std::string refusal = BindingRefusal(row.action, key, stored); !refusal.empty()) {
            engine::Log::Warning("profile: \"" + BindingStoreKeyOf(row.action) + "\": " + refusal +
                                 "; every key is read as its default");
            // Resetting just the faulty key could cause a new clash: if Reload is stored as
            // "Space" and Fire's key is bad, Fire's default would collide with it.
            for (const ActionRow& each : kActionRows) Keys()[static_cast<int>(each.action)] = std::string(each.defaultKey);
            return;
        }
    }
    Keys() = stored;
}

// Writes every key, not just the changed one: after a fallback the store still holds the refused
// set, and replacing a single key there could leave it refused at the next load.
void KeyBindings::Save() {
    for (const ActionRow& row : kActionRows)
        engine::Prefs::SetString(BindingStoreKeyOf(row.action), Keys()[static_cast<int>(row.action)]);
}

// The old keys may stay in the array, because EnsureLoaded overwrites each of them before KeyOf or
// Bind reads one.
void KeyBindings::ResetRunState() { loaded_ = false; }

void KeyBindings::RegisterInspectables() {
    for (const ActionRow& row : kActionRows) {
        const Action action = row.action;
        engine::Inspector::Register(
            "KeyBindings." + std::string(row.id),
            [action](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return KeyOf(action); },
            [action](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
                // A value of another type gives null here. As with Bind, an empty result means the
                // key was accepted.
                const auto* key = std::get_if<std::string>(&value);
                if (!key) return "a key binding takes a key's name";
                return Bind(action, *key);
            });
    }
}
