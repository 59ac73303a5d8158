#pragma once

#include "engine/system/RunState.h"

// The player's accessibility settings: the size of the whole UI, the colour-blind palette of the
// HUD's good and bad colours (HudPalette), captions of the sounds that carry meaning
// (SoundCaptions) and reduced motion (less camera sway, no flashing). Kept in the profile store
// under keys of their own, as PlayerSettings are, with the same checks of stored values.
class AccessibilitySettings {
public:
    // The values, read from the store on first use; a bad stored one is logged and read as the
    // default.
    static int UiScale();  // percent, 80..150
    static bool ColourBlindPalette();
    static bool Captions();
    static bool ReducedMotion();

    // Each setter clamps into the range, applies the value and writes it under its key.
    static void SetUiScale(int percent);
    static void SetColourBlindPalette(bool on);
    static void SetCaptions(bool on);
    static void SetReducedMotion(bool on);

    // What reduced motion leaves of the camera's sway: 1 without it.
    static float MotionScale();

    // Puts every value where it acts; the game does this as it starts.
    static void ApplyAll();
    // "AccessibilitySettings.<Name>" for the headless runner, as PlayerSettings' are.
    static void RegisterInspectables();

    // The keys in the profile store
    static constexpr const char* kUiScaleKey = "Settings.UiScale";
    static constexpr const char* kColourBlindPaletteKey = "Settings.ColourBlindPalette";  // 1 on, 0 off
    static constexpr const char* kCaptionsKey = "Settings.Captions";                      // 1 on, 0 off
    static constexpr const char* kReducedMotionKey = "Settings.ReducedMotion";            // 1 on, 0 off

    // Ranges and the values of a fresh profile
    static constexpr int kUiScaleMin = 80, kUiScaleMax = 150;
    static constexpr int kDefaultUiScale = 100;
    static constexpr float kReducedSway = 0.25f;

private:
    // The slots of the settings' table, in its order.
    enum Slot { kUiScaleSlot, kPaletteSlot, kCaptionsSlot, kReducedMotionSlot };
    static int Value(Slot slot);
    static void Set(Slot slot, int value);
    // A new run reads the values again, and starts at the full UI size until they are applied.
    static void ResetRunState();
    static const engine::RunState::Registration runState_;
};
