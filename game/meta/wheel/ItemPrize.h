#pragma once

#include <optional>
#include <string>

#include "game/data/RewardAsset.h"
#include "game/meta/arsenal/Loadout.h"

namespace MiniGame {

// The arsenal item behind a rifle or scope prize, as content/wheels/ItemPrizes.json maps it:
// {"items": [{"rewardType": "SniperSvd", "kind": "rifle", "index": 2, "name": "SVD",
// "ownedCoins": 2000}, ...]}.
struct ItemPrize {
    // The item of `type`; none, with the reason naming the file and the entry, when the file
    // lacks it or is bad.
    static std::optional<ItemPrize> Find(RewardType type, std::string& error);

    // Ownership, through the arsenal's loadout.
    bool IsOwned() const { return Loadout::IsOwned(kind, index); }
    void Unlock() const { Loadout::SetOwned(kind, index); }

    ArsenalKind kind = ArsenalKind::Rifle;
    int index = 0;         // rifle 0-9 or scope 0-4
    std::string name;      // for the prize popup
    int ownedCoins = 0;    // paid instead when the item is owned already
};

}  // namespace MiniGame
