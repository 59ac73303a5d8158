/*
 * Turns a role into a colour by way of the palette setting, which is read afresh on each call, so
 * nothing here has to be told when the player switches. Callers that keep a colour must ask again.
 */
#include "game/ui/HudPalette.h"

#include "game/data/AccessibilitySettings.h"

engine::Color HudPalette::Of(Role role) {
    return AccessibilitySettings::ColourBlindPalette() ? ColourBlind(role) : Standard(role);
}

engine::Color HudPalette::Standard(Role role) {
    switch (role) {
        case Role::Player: return {0.45f, 0.9f, 0.45f, 1};
        case Role::Rival: return {1, 0.5f, 0.35f, 1};
        case Role::Victory: return {0.5f, 0.9f, 0.5f, 1};
        case Role::Draw: return {0.95f, 0.85f, 0.4f, 1};
        // Defeat leaves the switch for the final return, which also gives any value outside the
        // enum a colour.
        case Role::Defeat: break;
    }
    return {0.95f, 0.45f, 0.4f, 1};
}

// Sky blue for the good, orange for the bad and near white for a draw.
engine::Color HudPalette::ColourBlind(Role role) {
    switch (role) {
        case Role::Player:
        case Role::Victory: return {0.35f, 0.7f, 1, 1};
        case Role::Draw: return {0.92f, 0.92f, 0.92f, 1};
        case Role::Rival:
        case Role::Defeat: break;
    }
    return {1, 0.6f, 0.1f, 1};
}

// The match is exact, case included: "player" gives no role.
std::optional<HudPalette::Role> HudPalette::Named(std::string_view name) {
    if (name == "Player") return Role::Player;
    if (name == "Rival") return Role::Rival;
    if (name == "Victory") return Role::Victory;
    if (name == "Draw") return Role::Draw;
    if (name == "Defeat") return Role::Defeat;
    return std::nullopt;
}
