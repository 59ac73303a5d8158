/*
 * Finds the entry for a reward type in a JSON content file and turns it into an item. Find walks
 * the entries in order and hands the first match to ReadEntry, which checks its fields one at a
 * time and returns a reason at the first bad one. An empty reason means success.
 */
#include "game/meta/wheel/ItemPrize.h"

#include "engine/content/ContentLibrary.h"

namespace MiniGame {
namespace {

constexpr const char* kFile = "wheels/ItemPrizes.json";

// The entry read into `item`, or the reason it is bad.
std::string ReadEntry(const nlohmann::json& entry, ItemPrize& item) {
    if (!entry.is_object()) return "an entry is an object";
    // A missing key and a wrong type both give an empty text. The key is tested first because
    // operator[] on a const JSON object requires it to exist.
    const auto text = [&entry](const char* key) {
        return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
    };
    const auto number = [&entry](const char* key) -> std::optional<int> {
        // A value written as 2.0 is refused as well as "2", since neither is stored as an integer.
        if (!entry.contains(key) || !entry[key].is_number_integer()) return std::nullopt;
        return entry[key].get<int>();
    };
    const std::string kind = text("kind");
    if (kind != "rifle" && kind != "scope") return "kind: \"rifle\" or \"scope\"";
    item.kind = kind == "rifle" ? ArsenalKind::Rifle : ArsenalKind::Scope;
    const auto index = number("index");
    // The kind has to be settled first, because the valid range depends on it.
    if (!index || !Loadout::Exists(item.kind, *index))
        return "index: a whole number from 0 to " + std::to_string(Loadout::Count(item.kind) - 1);
    item.index = *index;
    item.name = text("name");
    if (item.name.empty()) return "name: a non-empty text";
    const auto coins = number("ownedCoins");
    if (!coins || *coins < 0) return "ownedCoins: a whole number of 0 or more";
    item.ownedCoins = *coins;
    return {};
}

}  // namespace

std::optional<ItemPrize> ItemPrize::Find(RewardType type, std::string& error) {
    const auto document = engine::ContentLibrary::ReadJson(kFile, error);
    if (!document) return std::nullopt;
    if (!document->is_object() || !document->contains("items") || !(*document)["items"].is_array()) {
        error = std::string(kFile) + ": the item prizes are {\"items\": [entries]}";
        return std::nullopt;
    }
    const std::string_view wanted = RewardTypeName(type);
    const nlohmann::json& items = (*document)["items"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const nlohmann::json& entry = items[i];
        // Entries for other types are skipped unchecked, so a fault in one does not block this
        // lookup.
        if (!entry.is_object() || !entry.contains("rewardType") || entry["rewardType"] != wanted) continue;
        ItemPrize item;
        // The first match decides: if it is bad the search ends, even when a later entry has the
        // same type.
        if (const std::string fault = ReadEntry(entry, item); !fault.empty()) {
            error = std::string(kFile) + ": items[" + std::to_string(i) + "]: " + fault;
            return std::nullopt;
        }
        return item;
    }
    error = std::string(kFile) + ": no entry for " + std::string(wanted);
    return std::nullopt;
}

}  // namespace MiniGame
