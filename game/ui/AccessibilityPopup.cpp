/*
 * Passes values both ways between the widgets and AccessibilitySettings, which holds the only
 * lasting copy. Opening fills the widgets from the settings; a change by the player goes from
 * widget to setting and then to the labels. A flag separates the two directions.
 */
#include "game/ui/AccessibilityPopup.h"

#include <cmath>
#include <string>

#include "game/data/AccessibilitySettings.h"
#include "uifw/widgets/ShowText.h"

namespace {


}  // namespace

void AccessibilityPopup::OnEnable() { ShowStoredValues(); }

void AccessibilityPopup::SetUiScale() {
    if (showingStored_) return;
    // The setting takes whole percents, so a slider at 112.6 stores 113.
    if (const uifw::Slider* slider = uiScaleSlider.Get())
        AccessibilitySettings::SetUiScale(static_cast<int>(std::lround(slider->value())));
    ShowLabels();
}

void AccessibilityPopup::SetColourBlindPalette() { TakeToggle(paletteToggle, &AccessibilitySettings::SetColourBlindPalette); }
void AccessibilityPopup::SetCaptions() { TakeToggle(captionsToggle, &AccessibilitySettings::SetCaptions); }
void AccessibilityPopup::SetReducedMotion() { TakeToggle(reducedMotionToggle, &AccessibilitySettings::SetReducedMotion); }

// Shared by the three toggles, which differ only in their widget and the setter passed in.
void AccessibilityPopup::TakeToggle(const engine::Handle<uifw::Toggle>& toggle, void (*set)(bool on)) {
    if (showingStored_) return;
    if (const uifw::Toggle* widget = toggle.Get()) set(widget->isOn());
    ShowLabels();
}

void AccessibilityPopup::ShowStoredValues() {
    // Filling a widget can fire its change handler, which would write to the settings halfway
    // through the fill. The flag has to be up before the first widget is set and down after the
    // last.
    showingStored_ = true;
    if (uifw::Slider* slider = uiScaleSlider.Get()) slider->SetValue(static_cast<float>(AccessibilitySettings::UiScale()));
    if (uifw::Toggle* toggle = paletteToggle.Get()) toggle->SetIsOn(AccessibilitySettings::ColourBlindPalette());
    if (uifw::Toggle* toggle = captionsToggle.Get()) toggle->SetIsOn(AccessibilitySettings::Captions());
    if (uifw::Toggle* toggle = reducedMotionToggle.Get()) toggle->SetIsOn(AccessibilitySettings::ReducedMotion());
    showingStored_ = false;
    // The handlers return early during the fill without touching the labels, so they are refreshed
    // once here.
    ShowLabels();
}

void AccessibilityPopup::ShowLabels() {
    // Labels read the settings, not the widgets, so they show the value actually kept.
    uifw::SayText(uiScaleText, "UI size {0}%", {std::to_string(AccessibilitySettings::UiScale())});
    uifw::SayText(paletteText, AccessibilitySettings::ColourBlindPalette() ? "Colour-blind colours On" : "Colour-blind colours Off");
    uifw::SayText(captionsText, AccessibilitySettings::Captions() ? "Captions On" : "Captions Off");
    uifw::SayText(reducedMotionText, AccessibilitySettings::ReducedMotion() ? "Reduced motion On" : "Reduced motion Off");
}
