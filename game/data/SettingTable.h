#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The values of a group of the player's settings kept in the profile store, each a whole number
// (a switch is 0 or 1) under a key of its own: read once a run, clamped into range and applied
// at once on every change. PlayerSettings and AccessibilitySettings each keep one.
class SettingTable {
public:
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

    // `prefix` names the values for the headless runner ("PlayerSettings" -> "PlayerSettings.<name>").
    SettingTable(std::string_view prefix, std::span<const Setting> settings);

    // The value of setting `index`, read from the store on first use. A stored value out of its
    // range, or one that is not a whole number, is logged with its key and read as the default.
    int Value(int index);
    // Clamps into the range, applies the value and writes it under its key. A value the store
    // cannot save stays in memory for the run; the store logs it and tries it again.
    void Set(int index, int value);
    // Puts every value where it acts.
    void ApplyAll();
    // A new run reads the values again from the store then in use.
    void Forget() { loaded_ = false; }

    // "<prefix>.<name>" for each setting. Sets go through Set, refuse a value out of range or of
    // the wrong kind, and fail with the store's error when the value could not be saved.
    void RegisterInspectables();

private:
    void EnsureLoaded();

    std::string prefix_;
    std::span<const Setting> settings_;
    std::vector<int> values_;
    bool loaded_ = false;
};
