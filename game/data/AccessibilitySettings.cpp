/*
 * Keeps four player settings in one shared SettingTable, which holds the key, range, default and
 * apply function of each. The public getters and setters turn switches into 0 or 1 and pass a slot
 * to Value or Set, which hand it on to the table. Only the UI scale has an effect to apply from
 * here.
 */
#include "game/data/AccessibilitySettings.h"

#include "game/data/SettingTable.h"
#include "uifw/RectTransform.h"

namespace {

// The cast comes before the division because whole-number division would turn 150 into 1 and 80
// into 0, not 1.5 and 0.8.
void ApplyUiScale(int percent) { uifw::RectTransform::SetPlayerScale(static_cast<float>(percent) / 100.0f); }

// In the order of AccessibilitySettings' slots. The palette, the captions and reduced motion are
// read where they act.
const SettingTable::Setting kAccessibilitySettings[] = {
    {"UiScale", AccessibilitySettings::kUiScaleKey, AccessibilitySettings::kUiScaleMin, AccessibilitySettings::kUiScaleMax,
     AccessibilitySettings::kDefaultUiScale, &ApplyUiScale, false},
    {"ColourBlindPalette", AccessibilitySettings::kColourBlindPaletteKey, 0, 1, 0, [](int) {}, true},
    {"Captions", AccessibilitySettings::kCaptionsKey, 0, 1, 0, [](int) {}, true},
    {"ReducedMotion", AccessibilitySettings::kReducedMotionKey, 0, 1, 0, [](int) {}, true},
};

SettingTable& AccessibilitySettingTable() {
    static SettingTable table("AccessibilitySettings", kAccessibilitySettings);
    return table;
}

}  // namespace

int AccessibilitySettings::UiScale() { return Value(kUiScaleSlot); }
bool AccessibilitySettings::ColourBlindPalette() { return Value(kPaletteSlot) != 0; }
bool AccessibilitySettings::Captions() { return Value(kCaptionsSlot) != 0; }
bool AccessibilitySettings::ReducedMotion() { return Value(kReducedMotionSlot) != 0; }

void AccessibilitySettings::SetUiScale(int percent) { Set(kUiScaleSlot, percent); }
void AccessibilitySettings::SetColourBlindPalette(bool on) { Set(kPaletteSlot, on ? 1 : 0); }
void AccessibilitySettings::SetCaptions(bool on) { Set(kCaptionsSlot, on ? 1 : 0); }
void AccessibilitySettings::SetReducedMotion(bool on) { Set(kReducedMotionSlot, on ? 1 : 0); }

// With reduced motion on, a sway of 8 units multiplied by this becomes 2.
float AccessibilitySettings::MotionScale() { return ReducedMotion() ? kReducedSway : 1.0f; }

void AccessibilitySettings::ApplyAll() { AccessibilitySettingTable().ApplyAll(); }
void AccessibilitySettings::RegisterInspectables() { AccessibilitySettingTable().RegisterInspectables(); }

// The slot is the row's index in kAccessibilitySettings: kCaptionsSlot is 2, the third row. A row
// moved without its slot would make a getter read another setting's key.
int AccessibilitySettings::Value(Slot slot) { return AccessibilitySettingTable().Value(slot); }
void AccessibilitySettings::Set(Slot slot, int value) { AccessibilitySettingTable().Set(slot, value); }

const engine::RunState::Registration AccessibilitySettings::runState_("AccessibilitySettings",
                                                                        &AccessibilitySettings::ResetRunState);

// Forgetting the table's values does not touch the scale already handed to RectTransform, so that
// is put back separately; 1 matches the default of 100 percent.
void AccessibilitySettings::ResetRunState() {
    AccessibilitySettingTable().Forget();
    uifw::RectTransform::SetPlayerScale(1);
}
