#include "game/meta/wheel/ItemPrize.h"

#include <array>

#include "engine/content/ContentLibrary.h"
#include "game/data/GameData.h"

namespace MiniGame {
namespace {

constexpr const char* kFile = "wheels/ItemPrizes.json";

struct OwnedFlag {
    int (*get)();
    void (*set)(int);
};
constexpr std::array<OwnedFlag, 10> kRifles{{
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
constexpr std::array<OwnedFlag, 5> kScopes{{
    {&GameData::IsRedDotLock, &GameData::SetIsRedDotLock},
    {&GameData::IsTwoXLock, &GameData::SetIsTwoXLock},
    {&GameData::IsFourXLock, &GameData::SetIsFourXLock},
    {&GameData::IsSixXLock, &GameData::SetIsSixXLock},
    {&GameData::IsEightXLock, &GameData::SetIsEightXLock},
}};

const OwnedFlag& Flag(const ItemPrize& item) {
    return item.kind == ItemPrize::Kind::Rifle ? kRifles[static_cast<std::size_t>(item.index)]
                                               : kScopes[static_cast<std::size_t>(item.index)];
}

// The entry read into `item`, or the reason it is bad.
std::string ReadEntry(const nlohmann::json& entry, ItemPrize& item) {
    if (!entry.is_object()) return "an entry is an object";
    const auto text = [&entry](const char* key) {
        return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
    };
    const auto number = [&entry](const char* key) -> std::optional<int> {
        if (!entry.contains(key) || !entry[key].is_number_integer()) return std::nullopt;
        return entry[key].get<int>();
    };
    const std::string kind = text("kind");
    if (kind != "rifle" && kind != "scope") return "kind: \"rifle\" or \"scope\"";
    item.kind = kind == "rifle" ? ItemPrize::Kind::Rifle : ItemPrize::Kind::Scope;
    const std::size_t count = item.kind == ItemPrize::Kind::Rifle ? kRifles.size() : kScopes.size();
    const auto index = number("index");
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= count)
        return "index: a whole number from 0 to " + std::to_string(count - 1);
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
        if (!entry.is_object() || !entry.contains("rewardType") || entry["rewardType"] != wanted) continue;
        ItemPrize item;
        if (const std::string fault = ReadEntry(entry, item); !fault.empty()) {
            error = std::string(kFile) + ": items[" + std::to_string(i) + "]: " + fault;
            return std::nullopt;
        }
        return item;
    }
    error = std::string(kFile) + ": no entry for " + std::string(wanted);
    return std::nullopt;
}

bool ItemPrize::IsOwned() const { return Flag(*this).get() == 1; }

void ItemPrize::Unlock() const { Flag(*this).set(1); }

}  // namespace MiniGame
