#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"

namespace engine {
class ContentLibrary;
}

namespace MiniGame {

// The kind of a wheel prize; a sector shows the icon named like the value ("Gem").
enum class RewardType : int {
    Coins = 0,
    Gem = 1,
    Sniper98K = 2,
    SniperSvd = 3,
    Blank = 4,
    ScopeAcog = 5,
    Scope6X = 6,
    SniperAwm = 7,
    SniperHqsr2077 = 8,
    SniperBarrettM82 = 9,
};

// One prize sector of a fortune wheel, authored in content/rewards/<name>.json with every field
// named; a component field of type RewardAssetRef names it: "reward": "Coins 500".
struct RewardAsset {
    static void Describe(engine::FieldSet<RewardAsset>& fields) {
        fields.Field("rewardType", &RewardAsset::rewardType)
            .Field("secondRewardType", &RewardAsset::secondRewardType)
            .Field("amount", &RewardAsset::amount)
            .Field("weight", &RewardAsset::weight);
    }
    // The library's one copy of the named prize, read on first use; none when the file is
    // missing or bad, and `error` names the file and the field at fault.
    static const RewardAsset* Find(const std::string& name, engine::ContentLibrary& library, std::string& error);

    std::string name;
    RewardType rewardType = RewardType::Coins;
    RewardType secondRewardType = RewardType::Coins;
    int amount = 0;  // shown on the sector
    int weight = 0;  // relative chance of being drawn
};

using RewardAssetRef = engine::AssetRef<const RewardAsset>;

// The value's name, as the sector's icon objects are named.
std::string_view RewardTypeName(RewardType type);

}  // namespace MiniGame

template <>
struct engine::EnumTraits<MiniGame::RewardType> {
    static constexpr std::array<std::string_view, 10> names{"Coins",     "Gem",     "Sniper98K", "SniperSvd",
                                                            "Blank",     "ScopeAcog", "Scope6X", "SniperAwm",
                                                            "SniperHqsr2077", "SniperBarrettM82"};
};
