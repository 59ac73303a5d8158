#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

// On the Settings popup's root: its widgets show the player's settings when it opens, and each
// change of one is written to PlayerSettings at once, which applies it. Each label shows its
// setting's value ("Music 80", "Aim 100%", "Vibration On", "Developer tools Off").
class SettingsPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SettingsPopup";
    static void Describe(engine::FieldSet<SettingsPopup>& fields) {
        fields.Field("musicSlider", &SettingsPopup::musicSlider)
            .Field("effectsSlider", &SettingsPopup::effectsSlider)
            .Field("aimSlider", &SettingsPopup::aimSlider)
            .Field("vibrationToggle", &SettingsPopup::vibrationToggle)
            .Field("musicText", &SettingsPopup::musicText)
            .Field("effectsText", &SettingsPopup::effectsText)
            .Field("aimText", &SettingsPopup::aimText)
            .Field("vibrationText", &SettingsPopup::vibrationText)
            .Field("developerToolsToggle", &SettingsPopup::developerToolsToggle)
            .Field("developerToolsText", &SettingsPopup::developerToolsText)
            .Method("SetMusicVolume", &SettingsPopup::SetMusicVolume)
            .Method("SetEffectsVolume", &SettingsPopup::SetEffectsVolume)
            .Method("SetAimSensitivity", &SettingsPopup::SetAimSensitivity)
            .Method("SetVibration", &SettingsPopup::SetVibration)
            .Method("SetDeveloperTools", &SettingsPopup::SetDeveloperTools);
    }

    // Bound to the widgets' changes: the setting takes the widget's value (a slider's rounded to
    // a whole percent) and the labels show what is kept.
    void SetMusicVolume();
    void SetEffectsVolume();
    void SetAimSensitivity();
    void SetVibration();
    void SetDeveloperTools();

    engine::Handle<uifw::Slider> musicSlider;
    engine::Handle<uifw::Slider> effectsSlider;
    engine::Handle<uifw::Slider> aimSlider;
    engine::Handle<uifw::Toggle> vibrationToggle;
    engine::Handle<uifw::Text> musicText;
    engine::Handle<uifw::Text> effectsText;
    engine::Handle<uifw::Text> aimText;
    engine::Handle<uifw::Text> vibrationText;
    engine::Handle<uifw::Toggle> developerToolsToggle;
    engine::Handle<uifw::Text> developerToolsText;

protected:
    // The popup is made afresh each time it opens: this is its opening.
    void OnEnable() override;

private:
    void ShowStoredValues();
    void TakeSlider(const engine::Handle<uifw::Slider>& slider, void (*set)(int percent));
    void TakeToggle(const engine::Handle<uifw::Toggle>& toggle, void (*set)(bool on));
    void ShowLabels();
    void WarnOfMissingWidgets() const;

    bool showingStored_ = false;  // the widgets' own change calls write nothing back meanwhile
};
