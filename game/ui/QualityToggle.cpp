/*
 * Shows the stored render quality on a toggle and a label, and stores the player's choice when the
 * toggle changes.
 */
#include "game/ui/QualityToggle.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "game/data/RenderQuality.h"

void QualityToggle::OnEnable() {
    uifw::Toggle* widget = toggle.Get();
    if (!widget) {
        engine::Log::Warning("the quality row \"" + gameObject().name() + "\" has no toggle: the quality cannot be changed here");
    } else {
        showingStored_ = true;
        widget->SetIsOn(RenderQuality::High());
        showingStored_ = false;
    }
    ShowLabel();
}

void QualityToggle::Take() {
    if (showingStored_) return;
    if (const uifw::Toggle* widget = toggle.Get())
        RenderQuality::Set(widget->isOn() ? RenderQuality::Level::High : RenderQuality::Level::Low);
    // The label is read back from RenderQuality, so it names the kept level even when the toggle
    // is missing.
    ShowLabel();
}

void QualityToggle::ShowLabel() {
    if (uifw::Text* shown = label.Get()) shown->text = RenderQuality::High() ? "Quality High" : "Quality Low";
}
