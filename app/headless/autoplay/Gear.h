#pragma once

#include <vector>

#include "game/meta/arsenal/Loadout.h"

// What a player owns and uses of the arsenal.
struct Gear {
    // The profile's: owned flags and the equipped rifle.
    static Gear Owned();
    // A new profile's: the Kar98K and the red dot.
    static Gear Starting();
    // Into the profile: every item owned here is owned there, and the rifle equipped.
    void Grant() const;

    std::vector<bool> rifles = std::vector<bool>(Loadout::kRifleCount, false);
    std::vector<bool> scopes = std::vector<bool>(Loadout::kScopeCount, false);
    int rifle = 0;  // equipped
};
