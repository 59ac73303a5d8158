#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "engine/prefs/KeyValueStore.h"

// A setting's value as a profile written by hand or by another build holds it, the setting's
// reader, and what the reader must give for it.
struct StoredSettingCase {
    const char* key;
    std::variant<int, std::string> stored;
    int (*read)();
    int expected;

    // Writes the value into the profile store as it was found there.
    void Store() const {
        if (const int* number = std::get_if<int>(&stored))
            engine::Prefs::SetInt(key, *number);
        else
            engine::Prefs::SetString(key, std::get<std::string>(stored));
    }
};
inline void PrintTo(const StoredSettingCase& c, std::ostream* out) { *out << c.key; }
