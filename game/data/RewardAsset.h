#pragma once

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

// One prize sector of a fortune wheel, authored in content.
struct RewardAsset {
    RewardType rewardType = RewardType::Coins;
    RewardType secondRewardType = RewardType::Coins;
    int amount = 0;  // shown on the sector
    int weight = 0;  // relative chance of being drawn
};

}  // namespace MiniGame
