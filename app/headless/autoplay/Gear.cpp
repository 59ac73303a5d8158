/*
 * Moves the owned flags and the equipped rifle between the profile, which Loadout holds, and a
 * plain value that can be changed without touching the profile until Grant writes it back.
 */
#include "app/headless/autoplay/Gear.h"

namespace {

constexpr int kStartingRifle = 1;  // the Kar98K
constexpr int kStartingScope = 0;  // the red dot

}  // namespace

Gear Gear::Owned() {
    Gear gear;
    for (int i = 0; i < Loadout::kRifleCount; ++i) gear.rifles[static_cast<std::size_t>(i)] = Loadout::IsOwned(ArsenalKind::Rifle, i);
    for (int i = 0; i < Loadout::kScopeCount; ++i) gear.scopes[static_cast<std::size_t>(i)] = Loadout::IsOwned(ArsenalKind::Scope, i);
    gear.rifle = Loadout::Equipped(ArsenalKind::Rifle);
    return gear;
}

Gear Gear::Starting() {
    Gear gear;
    gear.rifles[kStartingRifle] = true;
    gear.scopes[kStartingScope] = true;
    gear.rifle = kStartingRifle;
    return gear;
}

// Grant only adds: an item not owned here is skipped, not taken from the profile.
void Gear::Grant() const {
    for (int i = 0; i < Loadout::kRifleCount; ++i)
        if (rifles[static_cast<std::size_t>(i)]) Loadout::SetOwned(ArsenalKind::Rifle, i);
    for (int i = 0; i < Loadout::kScopeCount; ++i)
        if (scopes[static_cast<std::size_t>(i)]) Loadout::SetOwned(ArsenalKind::Scope, i);
    Loadout::Equip(ArsenalKind::Rifle, rifle);
}
