/*
 * Maps a kind and an index to the profile's separate owned flags and equipped indices. Two tables
 * of getter and setter pairs, one per kind, turn an index into the right GameData functions. The
 * public operations that take an index check it with Exists before they reach a table or write an
 * equipped index. Nothing is stored here, so callers see the profile's current values.
 */
#include "game/meta/arsenal/Loadout.h"

#include <array>
#include <string>

#include "engine/system/Log.h"
#include "game/data/GameData.h"

namespace {

// Plain function pointers suffice because the GameData accessors are static, and they let the
// tables be built at compile time.
struct OwnedFlag {
    int (*get)();
    void (*set)(int);
};

// Position is the rifle index, so the order must stay. The size comes from kRifleCount: raising it
// without adding a row would still compile and leave null pointers in the last entry.
constexpr std::array<OwnedFlag, Loadout::kRifleCount> kRifleFlags{{
    {&GameData::IsRifleZeroLock, &GameData::SetIsRifleZeroLock},
    {&GameData::IsRifleOneLock, &GameData::SetIsRifleOneLock},
    {&GameData::IsRifleTwoLock, &GameData::SetIsRifleTwoLock},
    {&GameData::IsRifleThreeLock, &GameData::SetIsRifleThreeLock},
    {&GameData::IsRifleFourLock, &GameData::SetIsRifleFourLock},
    {&GameData::IsRifleFiveLock, &GameData::SetIsRifleFiveLock},
    {&GameData::IsRifleSixLock, &GameData::SetIsRifleSixLock},
    {&GameData::IsRifleSevenLock, &GameData::SetIsRifleSevenLock},
    {&GameData::IsRifleEightLock, &GameData::SetIsRifleEightLock},
    {&GameData::IsRifleNineLock, &GameData::SetIsRifleNineLock},
}};

// Position is the scope index, in the same order as the showcase's scope groups.
constexpr std::array<OwnedFlag, Loadout::kScopeCount> kScopeFlags{{
    {&GameData::IsRedDotLock, &GameData::SetIsRedDotLock},
    {&GameData::IsTwoXLock, &GameData::SetIsTwoXLock},
    {&GameData::IsFourXLock, &GameData::SetIsFourXLock},
    {&GameData::IsSixXLock, &GameData::SetIsSixXLock},
    {&GameData::IsEightXLock, &GameData::SetIsEightXLock},
}};

// Despite the "Lock" in the accessors' names, 1 means the item is owned.
constexpr int kOwned = 1;

// Does no range check; call it only after Exists has accepted the index, as a negative one would
// become a huge position.
const OwnedFlag& FlagOf(ArsenalKind kind, int index) {
    const auto at = static_cast<std::size_t>(index);
    return kind == ArsenalKind::Rifle ? kRifleFlags[at] : kScopeFlags[at];
}

const char* KindName(ArsenalKind kind) { return kind == ArsenalKind::Rifle ? "rifle" : "scope"; }

void LogNoSuchItem(ArsenalKind kind, int index, const char* what) {
    engine::Log::Warning(std::string("arsenal: no ") + KindName(kind) + " " + std::to_string(index) + " to " + what +
                         "; nothing changed");
}

}  // namespace

int Loadout::Count(ArsenalKind kind) { return kind == ArsenalKind::Rifle ? kRifleCount : kScopeCount; }

bool Loadout::Exists(ArsenalKind kind, int index) { return index >= 0 && index < Count(kind); }

// The order of the two tests matters: for rifle 10 or scope 5 the first is false and the table is
// not read.
bool Loadout::IsOwned(ArsenalKind kind, int index) { return Exists(kind, index) && FlagOf(kind, index).get() == kOwned; }

void Loadout::SetOwned(ArsenalKind kind, int index) {
    if (!Exists(kind, index)) return LogNoSuchItem(kind, index, "unlock");
    FlagOf(kind, index).set(kOwned);
}

int Loadout::Equipped(ArsenalKind kind) {
    return kind == ArsenalKind::Rifle ? GameData::EquipingWeaponIndex() : GameData::EquipingScopeIndex();
}

// Ownership is not tested, which lets the showcase equip any existing item; a caller that needs an
// owned item must check first.
void Loadout::Equip(ArsenalKind kind, int index) {
    if (!Exists(kind, index)) return LogNoSuchItem(kind, index, "equip");
    if (kind == ArsenalKind::Rifle)
        GameData::SetEquipingWeaponIndex(index);
    else
        GameData::SetEquipingScopeIndex(index);
}
