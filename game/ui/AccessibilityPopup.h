#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

// On the "Accessibility" popup's root (opened from Settings): its widgets show the accessibility
// settings when it opens, and each change is written to AccessibilitySettings at once, which
// applies it. Each label shows its value ("UI size 100%", "Colour-blind colours Off",
// "Captions Off", "Reduced motion Off").
class AccessibilityPopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AccessibilityPopup";
    static void Describe(engine::FieldSet<AccessibilityPopup>& fields) {
        fields.Field("uiScaleSlider", &AccessibilityPopup::uiScaleSlider)
            .Field("paletteToggle", &AccessibilityPopup::paletteToggle)
            .Field("captionsToggle", &AccessibilityPopup::captionsToggle)
            .Field("reducedMotionToggle", &AccessibilityPopup::reducedMotionToggle)
            .Field("uiScaleText", &AccessibilityPopup::uiScaleText)
            .Field("paletteText", &AccessibilityPopup::paletteText)
            .Field("captionsText", &AccessibilityPopup::captionsText)
            .Field("reducedMotionText", &AccessibilityPopup::reducedMotionText)
            .Method("SetUiScale", &AccessibilityPopup::SetUiScale)
            .Method("SetColourBlindPalette", &AccessibilityPopup::SetColourBlindPalette)
            .Method("SetCaptions", &AccessibilityPopup::SetCaptions)
            .Method("SetReducedMotion", &AccessibilityPopup::SetReducedMotion);
    }

    // Bound to the widgets' changes: the setting takes the widget's value (the slider's rounded
    // to a whole percent) and the labels show what is kept.
    void SetUiScale();
    void SetColourBlindPalette();
    void SetCaptions();
    void SetReducedMotion();

    engine::Handle<uifw::Slider> uiScaleSlider;
    engine::Handle<uifw::Toggle> paletteToggle;
    engine::Handle<uifw::Toggle> captionsToggle;
    engine::Handle<uifw::Toggle> reducedMotionToggle;
    engine::Handle<uifw::Text> uiScaleText;
    engine::Handle<uifw::Text> paletteText;
    engine::Handle<uifw::Text> captionsText;
    engine::Handle<uifw::Text> reducedMotionText;

protected:
    // The popup is made afresh each time it opens: this is its opening.
    void OnEnable() override;

private:
    void ShowStoredValues();
    void TakeToggle(const engine::Handle<uifw::Toggle>& toggle, void (*set)(bool on));
    void ShowLabels();

    bool showingStored_ = false;  // the widgets' own change calls write nothing back meanwhile
};
