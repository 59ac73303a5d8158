#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/StoreValue.h"

// A stored value the game cannot use, kept in the profile store under a key of its own before
// the game writes over it: "<key>.damaged-<local time>", a key no earlier copy uses, so the
// player (or we) can still find it.
class DamagedValueCopy {
public:
    // The copy's key; empty when the copy could not be saved either.
    static std::string Keep(std::string_view key, const engine::StoreValue& value);
    // How the log shows the value: a text in quotes, a number as it is.
    static std::string Describe(const engine::StoreValue& value);
};
