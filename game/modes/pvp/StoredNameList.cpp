/*
 * Stores a list of strings as JSON text under one key and reads it back. Load separates three
 * cases: nothing stored, a readable list, and text that does not parse as one, which is copied to
 * another key before an empty list is returned.
 */
#include "game/modes/pvp/StoredNameList.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"

namespace PlayerInfo {
namespace {

std::optional<std::vector<std::string>> ParseNames(const std::string& text) {
    // The `false` turns exceptions off, so malformed text comes back as a discarded value, tested
    // on the next line.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<std::string> names;
    for (const nlohmann::json& name : list) {
        // One wrong element refuses the whole list: ["a", 3] gives no names, not just "a".
        if (!name.is_string()) return std::nullopt;
        names.push_back(name.get<std::string>());
    }
    return names;
}

// A key no earlier copy uses, so a second damage never replaces the first one's copy.
std::string FreeDamagedKey(const std::string& key) {
    return engine::TimestampedName(key + ".damaged", [](const std::string& taken) { return engine::Prefs::HasKey(taken); });
}

}  // namespace

std::vector<std::string> StoredNameList::Load(const std::string& key) {
    const std::string stored = engine::Prefs::GetString(key, "");
    if (stored.empty()) return {};
    if (auto names = ParseNames(stored)) return std::move(*names);
    const std::string damagedKey = FreeDamagedKey(key);
    // The copy has to be made here, because the next Save under `key` overwrites the damaged text.
    engine::Prefs::SetString(damagedKey, stored);
    engine::Log::Error("RivalInfo: the stored \"" + key + "\" is not a JSON list of strings; kept it under \"" +
                       damagedKey + "\" and started an empty record");
    return {};
}

void StoredNameList::Save(const std::string& key, const std::vector<std::string>& names) {
    // An empty list is stored as "[]", which Load reads back as an empty list.
    engine::Prefs::SetString(key, nlohmann::json(names).dump());
}

}  // namespace PlayerInfo
