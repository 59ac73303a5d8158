#include "game/ui/AccessibilityPopup.h"

#include <cmath>
#include <string>

#include "game/data/AccessibilitySettings.h"

namespace {

void ShowAccessibilityLabel(const engine::Handle<uifw::Text>& label, const std::string& text) {
    if (uifw::Text* shown = label.Get()) shown->text = text;
}

std::string OnOff(const char* name, bool on) { return std::string(name) + (on ? " On" : " Off"); }

}  // namespace

void AccessibilityPopup::OnEnable() { ShowStoredValues(); }

void AccessibilityPopup::SetUiScale() {
    if (showingStored_) return;
    if (const uifw::Slider* slider = uiScaleSlider.Get())
        AccessibilitySettings::SetUiScale(static_cast<int>(std::lround(slider->value())));
    ShowLabels();
}

void AccessibilityPopup::SetColourBlindPalette() { TakeToggle(paletteToggle, &AccessibilitySettings::SetColourBlindPalette); }
void AccessibilityPopup::SetCaptions() { TakeToggle(captionsToggle, &AccessibilitySettings::SetCaptions); }
void AccessibilityPopup::SetReducedMotion() { TakeToggle(reducedMotionToggle, &AccessibilitySettings::SetReducedMotion); }

void AccessibilityPopup::TakeToggle(const engine::Handle<uifw::Toggle>& toggle, void (*set)(bool on)) {
    if (showingStored_) return;
    if (const uifw::Toggle* widget = toggle.Get()) set(widget->isOn());
    ShowLabels();
}

void AccessibilityPopup::ShowStoredValues() {
    showingStored_ = true;
    if (uifw::Slider* slider = uiScaleSlider.Get()) slider->SetValue(static_cast<float>(AccessibilitySettings::UiScale()));
    if (uifw::Toggle* toggle = paletteToggle.Get()) toggle->SetIsOn(AccessibilitySettings::ColourBlindPalette());
    if (uifw::Toggle* toggle = captionsToggle.Get()) toggle->SetIsOn(AccessibilitySettings::Captions());
    if (uifw::Toggle* toggle = reducedMotionToggle.Get()) toggle->SetIsOn(AccessibilitySettings::ReducedMotion());
    showingStored_ = false;
    ShowLabels();
}

void AccessibilityPopup::ShowLabels() {
    ShowAccessibilityLabel(uiScaleText, "UI size " + std::to_string(AccessibilitySettings::UiScale()) + "%");
    ShowAccessibilityLabel(paletteText, OnOff("Colour-blind colours", AccessibilitySettings::ColourBlindPalette()));
    ShowAccessibilityLabel(captionsText, OnOff("Captions", AccessibilitySettings::Captions()));
    ShowAccessibilityLabel(reducedMotionText, OnOff("Reduced motion", AccessibilitySettings::ReducedMotion()));
}
