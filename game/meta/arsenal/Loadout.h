#pragma once

#include <optional>

// The two kinds of item the arsenal sells; each has its own owned flags and equipped index in
// the profile.
enum class ArsenalKind { Rifle, Scope };

// The profile's arsenal values by kind and index, so the arsenal and the showcase need not
// spell out the fifteen owned flags.
class Loadout {
public:
    static constexpr int kRifleCount = 10;
    static constexpr int kScopeCount = 5;
    static int Count(ArsenalKind kind);
    static bool Exists(ArsenalKind kind, int index);  // 0 to Count - 1

    // Ownership: a flag of 1 is owned, any other value locked. An index of no item is locked.
    static bool IsOwned(ArsenalKind kind, int index);
    // Sets the flag to 1; an index of no item changes nothing and says so in the log.
    static void SetOwned(ArsenalKind kind, int index);

    // The equipped item. Equipping an index of no item changes nothing and says so in the log,
    // so the rifle and scope readers never meet an index they have no row for.
    static int Equipped(ArsenalKind kind);
    static void Equip(ArsenalKind kind, int index);
};
