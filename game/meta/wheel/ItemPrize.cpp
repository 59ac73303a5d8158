/*
 * Turns the item prize file into a checked map from reward type to arsenal item. LoadItemPrizes
 * accepts the file whole or not at all: the first bad entry, repeated type or missing type ends
 * the load with a message and no table. CheckTable and Find both reach the table through
 * ItemPrizeTableOfWorld, so they work under the same rules. Readers report a fault as text, and an
 * empty text means success.
 */
#include "game/meta/wheel/ItemPrize.h"

#include <map>
#include <memory>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "engine/core/World.h"
#include "game/data/RecordCheck.h"
#include "game/data/RecordRanges.h"

namespace MiniGame {
namespace {

constexpr const char* kItemPrizeFile = "wheels/ItemPrizes.json";

// The table as read from content, every entry checked.
struct ItemPrizeTable {
    std::map<RewardType, ItemPrize> items;
};

// Defined by exclusion, so a reward type added to the enum counts as an item, and the table then
// fails to load until it has an entry.
bool IsItemPrize(RewardType type) {
    return type != RewardType::Coins && type != RewardType::Gem && type != RewardType::Blank;
}

// A whole number of the entry within [low, high], read without wrapping; the fault, or empty.
std::string ReadItemPrizeNumber(const nlohmann::json& entry, const std::string& key, long long low, long long high,
                            int& out) {
    // `out` is written only when the number passes, so a caller's value survives a fault. Both
    // bounds are included. `high` must not be negative, because it is compared as unsigned below.
    if (!entry.contains(key)) return key + ": missing";
    const nlohmann::json& value = entry[key];
    if (!value.is_number_integer()) return key + ": expected a whole number, found " + engine::JsonTypeName(value);
    // Past the signed range it would read as negative.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(high))
        return key + ": " + value.dump() + " is outside " + std::to_string(low) + " to " + std::to_string(high);
    const long long number = value.get<long long>();
    std::string fault = RecordCheck().Whole(key, number, low, high).fault();
    if (fault.empty()) out = static_cast<int>(number);
    return fault;
}

// The entry read into `type` and `item`, or the reason it is bad.
std::string ReadItemPrizeEntry(const nlohmann::json& entry, RewardType& type, ItemPrize& item) {
    // Other keys are refused before the fields are read, so a misspelled key is reported by its
    // own name and not as a missing field.
    static const std::set<std::string, std::less<>> kKeys = {"rewardType", "kind", "index", "name", "ownedCoins"};
    if (!entry.is_object()) return "an entry is an object";
    for (const auto& [key, value] : entry.items())
        if (!kKeys.contains(key)) return "unknown field \"" + key + "\"";
    // The entry names no assets: the library is there only because the field reader takes one.
    engine::ContentLibrary noAssets;
    engine::LoadContext context(noAssets, kItemPrizeFile);
    if (!entry.contains("rewardType")) return "rewardType: missing";
    if (auto error = engine::FieldTraits<RewardType>::Read(entry["rewardType"], type, context); !error.empty())
        return "rewardType: " + error;
    if (!IsItemPrize(type)) return "rewardType: " + std::string(RewardTypeName(type)) + " is no rifle or scope";
    // A missing field and one of the wrong type both become an empty text, which the checks on
    // kind and name then refuse.
    const auto text = [&entry](const char* key) {
        return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
    };
    const std::string kind = text("kind");
    if (kind != "rifle" && kind != "scope") return "kind: \"rifle\" or \"scope\"";
    item.kind = kind == "rifle" ? ArsenalKind::Rifle : ArsenalKind::Scope;
    // The kind has to be settled first, since it sets the range of the index: with 5 scopes the
    // index may be 0 to 4, and 5 is a fault.
    if (auto fault = ReadItemPrizeNumber(entry, "index", 0, Loadout::Count(item.kind) - 1, item.index); !fault.empty())
        return fault;
    item.name = text("name");
    if (item.name.empty()) return "name: a non-empty text";
    return ReadItemPrizeNumber(entry, "ownedCoins", 0, RecordRanges::kMaxOwnedItemCoins, item.ownedCoins);
}

std::unique_ptr<ItemPrizeTable> LoadItemPrizes(const std::string& path, std::string& error) {
    const auto document = engine::ContentLibrary::ReadJson(path, error);
    if (!document) return nullptr;
    if (!document->is_object() || !document->contains("items") || !(*document)["items"].is_array()) {
        error = path + ": the item prizes are {\"items\": [entries]}";
        return nullptr;
    }
    auto table = std::make_unique<ItemPrizeTable>();
    const nlohmann::json& entries = (*document)["items"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A starting value only: Coins can't reach the map, because the entry reader refuses it.
        RewardType type = RewardType::Coins;
        ItemPrize item;
        std::string fault = ReadItemPrizeEntry(entries[i], type, item);
        // Without this check emplace would silently keep the first entry and ignore the second.
        if (fault.empty() && table->items.contains(type))
            fault = "rewardType: " + std::string(RewardTypeName(type)) + " has an entry already";
        if (!fault.empty()) {
            error = path + ": items[" + std::to_string(i) + "]: " + fault;
            return nullptr;
        }
        table->items.emplace(type, std::move(item));
    }
    // Walks the enum by the position of its names, which relies on its values running from 0
    // without gaps.
    for (std::size_t value = 0; value < engine::EnumTraits<RewardType>::names.size(); ++value) {
        const auto type = static_cast<RewardType>(value);
        if (IsItemPrize(type) && !table->items.contains(type)) {
            error = path + ": no entry for " + std::string(RewardTypeName(type)) + " (every rifle and scope prize needs one)";
            return nullptr;
        }
    }
    return table;
}

const ItemPrizeTable* ItemPrizeTableOfWorld(std::string& error) {
    // The table belongs to the current world's content, so callers get a pointer they don't own.
    // Null means the load failed and `error` says why.
    return engine::World::Current().content().FindAsset<ItemPrizeTable>(kItemPrizeFile, error, &LoadItemPrizes);
}

}  // namespace

std::string ItemPrize::CheckTable() {
    std::string error;
    return ItemPrizeTableOfWorld(error) ? std::string() : error;
}

std::optional<ItemPrize> ItemPrize::Find(RewardType type, std::string& error) {
    const ItemPrizeTable* table = ItemPrizeTableOfWorld(error);
    if (!table) return std::nullopt;
    const auto found = table->items.find(type);
    // A loaded table has an entry for every item type, so a miss here means coins, gems or a
    // blank.
    if (found == table->items.end()) {
        error = std::string(kItemPrizeFile) + ": " + std::string(RewardTypeName(type)) + " is no rifle or scope";
        return std::nullopt;
    }
    return found->second;
}

}  // namespace MiniGame
