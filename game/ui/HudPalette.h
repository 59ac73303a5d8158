#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

// The colours that tell the HUD's good from its bad: the player's side and the rival's (their
// scores and shot rings), a won, drawn and lost duel. The standard palette tells them apart by
// red and green; the colour-blind one, chosen in the accessibility settings, by blue and orange
// and by lightness, so that they stay apart under protanopia, deuteranopia and tritanopia.
class HudPalette {
public:
    enum class Role { Player, Rival, Victory, Draw, Defeat };

    // The colour of `role` in the palette the player chose.
    static engine::Color Of(Role role);
    // In a given palette.
    static engine::Color Standard(Role role);
    static engine::Color ColourBlind(Role role);

    // The role a content file names ("Player", "Rival", "Victory", "Draw", "Defeat").
    static std::optional<Role> Named(std::string_view name);
};
