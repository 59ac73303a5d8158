#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "game/ui/HudPalette.h"

// Colours the Image or Text on its object with a role of the HUD's palette (`role`: "Player",
// "Rival", ...), and again whenever the player switches the palette. An unknown role is named
// in the log once and leaves the colour the content gave.
class PaletteColour : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PaletteColour";
    static void Describe(engine::FieldSet<PaletteColour>& fields) { fields.Field("role", &PaletteColour::role); }

    std::string role;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Paint();

    std::optional<HudPalette::Role> role_;
    std::optional<bool> paintedColourBlind_;  // the palette last painted in
};
