#pragma once

#include "engine/system/RunState.h"

// The player's own settings: the music and effects volumes, the aim sensitivity, vibration and
// the developer tools (the range's frame counter and aim sliders; off for a new player).
// Kept in the profile store under keys of their own, read once a run, and applied at once on
// every change: the volumes to AudioMix, vibration to the haptics. The touch camera reads the
// aim scale on each drag step.
class PlayerSettings {
public:
    // The values, read from the store on first use. A stored value out of its range, or one that
    // is not a whole number, is logged with its key and read as the default.
    static int MusicVolume();     // percent, 0..100
    static int EffectsVolume();   // percent, 0..100
    static int AimSensitivity();  // percent of the rifle's own drag scale, 50..200
    static bool Vibration();
    static bool DeveloperTools();

    // Each setter clamps into the range, applies the value and writes it under its key. A value
    // the store cannot save stays in memory for the run; the store logs it and tries it again.
    static void SetMusicVolume(int percent);
    static void SetEffectsVolume(int percent);
    static void SetAimSensitivity(int percent);
    static void SetVibration(bool on);
    static void SetDeveloperTools(bool on);

    // What the touch camera multiplies its drag scale by: 1 at 100 %.
    static float AimScale();

    // Puts every value where it acts; the game does this as it starts.
    static void ApplyAll();

    // "PlayerSettings.<Name>" for the headless runner. Sets go through the setters, refuse a
    // value out of range or of the wrong kind, and fail with the store's error when the value
    // could not be saved.
    static void RegisterInspectables();

    // The keys in the profile store
    static constexpr const char* kMusicVolumeKey = "Settings.MusicVolume";
    static constexpr const char* kEffectsVolumeKey = "Settings.EffectsVolume";
    static constexpr const char* kAimSensitivityKey = "Settings.AimSensitivity";
    static constexpr const char* kVibrationKey = "Settings.Vibration";  // 1 on, 0 off
    static constexpr const char* kDeveloperToolsKey = "Settings.DeveloperTools";  // 1 on, 0 off

    // Ranges and the values of a fresh profile
    static constexpr int kVolumeMin = 0, kVolumeMax = 100;
    static constexpr int kAimMin = 50, kAimMax = 200;
    static constexpr int kDefaultMusicVolume = 80;
    static constexpr int kDefaultEffectsVolume = 100;
    static constexpr int kDefaultAimSensitivity = 100;
    static constexpr bool kDefaultVibration = true;
    static constexpr bool kDefaultDeveloperTools = false;

private:
    // The slots of the settings' table (SettingTable), in its order.
    enum Slot { kMusic, kEffects, kAim, kVibration, kDeveloperTools };
    static int Value(Slot slot);
    static void Set(Slot slot, int value);
    // A new run reads the values again from the store then in use.
    static void ResetRunState();
    static const engine::RunState::Registration runState_;
};
