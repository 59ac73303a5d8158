#pragma once

#include <string_view>

#include "game/data/ConfigRows.h"

// The equipped rifle's row of the gun table, which the handling settings are read from.
class EquippedRifle {
public:
    // None when the table has no row for the equipped index; the log then says which reader
    // keeps its earlier values.
    static const GunConfig* Row(std::string_view reader);
};
