/*
 * Paints when enabled and then checks every frame whether the palette has changed. The role's text
 * is resolved only in OnEnable, so a change to `role` takes effect at the next enabling.
 */
#include "game/ui/PaletteColour.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "game/data/AccessibilitySettings.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

void PaletteColour::OnEnable() {
    role_ = HudPalette::Named(role);
    if (!role_)
        engine::Log::Warning("\"" + gameObject().name() + "\": PaletteColour has no role \"" + role +
                             "\" (Player, Rival, Victory, Draw or Defeat); its colour stays as it is");
    // Forgetting the last palette makes Paint write the colour again even if the setting is
    // unchanged.
    paintedColourBlind_.reset();
    Paint();
}

void PaletteColour::Update() { Paint(); }

void PaletteColour::Paint() {
    const bool colourBlind = AccessibilitySettings::ColourBlindPalette();
    // An empty optional equals neither true nor false, so the first Paint after a reset goes
    // through.
    if (!role_ || paintedColourBlind_ == colourBlind) return;
    const engine::Color colour = HudPalette::Of(*role_);
    if (auto* image = gameObject().GetComponent<uifw::Image>()) image->color = colour;
    if (auto* text = gameObject().GetComponent<uifw::Text>()) text->color = colour;
    paintedColourBlind_ = colourBlind;
}
