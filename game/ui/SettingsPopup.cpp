/*
 * Carries values both ways between the popup's widgets and PlayerSettings. On enabling, missing
 * widgets are logged and the stored values are put into the rest; after that a widget's change
 * goes through TakeSlider or TakeToggle, which stores it and rewrites the labels. The flag
 * showingStored_ keeps the two directions apart, so filling the widgets is not taken for a change
 * by the player.
 */
#include "game/ui/SettingsPopup.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "game/data/PlayerSettings.h"
#include "uifw/widgets/ShowText.h"

void SettingsPopup::OnEnable() {
    WarnOfMissingWidgets();
    ShowStoredValues();
}

void SettingsPopup::SetMusicVolume() { TakeSlider(musicSlider, &PlayerSettings::SetMusicVolume); }
void SettingsPopup::SetEffectsVolume() { TakeSlider(effectsSlider, &PlayerSettings::SetEffectsVolume); }
void SettingsPopup::SetAimSensitivity() { TakeSlider(aimSlider, &PlayerSettings::SetAimSensitivity); }

void SettingsPopup::SetVibration() { TakeToggle(vibrationToggle, &PlayerSettings::SetVibration); }
void SettingsPopup::SetDeveloperTools() { TakeToggle(developerToolsToggle, &PlayerSettings::SetDeveloperTools); }

// With the widget missing nothing is stored, but the labels are still rewritten from the settings.
void SettingsPopup::TakeToggle(const engine::Handle<uifw::Toggle>& toggle, void (*set)(bool on)) {
    if (showingStored_) return;
    if (const uifw::Toggle* widget = toggle.Get()) set(widget->isOn());
    ShowLabels();
}

void SettingsPopup::TakeSlider(const engine::Handle<uifw::Slider>& slider, void (*set)(int percent)) {
    if (showingStored_) return;
    // Halves round away from zero: 79.5 is stored as 80 and 79.4 as 79, where a bare cast would
    // cut 79.9 to 79.
    if (const uifw::Slider* widget = slider.Get()) set(static_cast<int>(std::lround(widget->value())));
    ShowLabels();
}

void SettingsPopup::ShowStoredValues() {
    showingStored_ = true;
    if (uifw::Slider* slider = musicSlider.Get()) slider->SetValue(static_cast<float>(PlayerSettings::MusicVolume()));
    if (uifw::Slider* slider = effectsSlider.Get()) slider->SetValue(static_cast<float>(PlayerSettings::EffectsVolume()));
    if (uifw::Slider* slider = aimSlider.Get()) slider->SetValue(static_cast<float>(PlayerSettings::AimSensitivity()));
    if (uifw::Toggle* toggle = vibrationToggle.Get()) toggle->SetIsOn(PlayerSettings::Vibration());
    if (uifw::Toggle* toggle = developerToolsToggle.Get()) toggle->SetIsOn(PlayerSettings::DeveloperTools());
    showingStored_ = false;
    // The Take methods return before their own ShowLabels while the flag is up, so the labels are
    // written here, once for all the widgets.
    ShowLabels();
}

// The values come from PlayerSettings, not from the widgets, so a label shows what was really
// kept.
void SettingsPopup::ShowLabels() {
    uifw::SayText(musicText, "Music {0}", {std::to_string(PlayerSettings::MusicVolume())});
    uifw::SayText(effectsText, "Effects {0}", {std::to_string(PlayerSettings::EffectsVolume())});
    uifw::SayText(aimText, "Aim {0}%", {std::to_string(PlayerSettings::AimSensitivity())});
    uifw::SayText(vibrationText, PlayerSettings::Vibration() ? "Vibration On" : "Vibration Off");
    uifw::SayText(developerToolsText, PlayerSettings::DeveloperTools() ? "Developer tools On" : "Developer tools Off");
}

void SettingsPopup::WarnOfMissingWidgets() const {
    // Lists the input widgets only; a missing label is not reported here.
    const std::pair<const char*, bool> widgets[] = {
        {"musicSlider", static_cast<bool>(musicSlider)},   {"effectsSlider", static_cast<bool>(effectsSlider)},
        {"aimSlider", static_cast<bool>(aimSlider)},       {"vibrationToggle", static_cast<bool>(vibrationToggle)},
        {"developerToolsToggle", static_cast<bool>(developerToolsToggle)},
    };
    for (const auto& [field, present] : widgets)
        if (!present)
            engine::Log::Warning("the settings popup \"" + gameObject().name() + "\" has no " + field +
                                 ": that setting cannot be changed here");
}
