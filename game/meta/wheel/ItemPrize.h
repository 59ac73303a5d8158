#pragma once

#include <optional>
#include <string>

#include "game/data/RewardAsset.h"
#include "game/meta/arsenal/Loadout.h"

namespace MiniGame {

// The arsenal item behind a rifle or scope prize, as content/wheels/ItemPrizes.json maps it:
// {"items": [{"rewardType": "SniperSvd", "kind": "rifle", "index": 2, "name": "SVD",
// "ownedCoins": 2000}, ...]}, one entry for each rifle and scope prize type.
struct ItemPrize {
    // Reads and checks the whole table once, for the running world's content: every entry, each
    // number against its range, and an entry for every rifle and scope prize type. Empty when it
    // is sound, else the file, the entry and the field at fault. The game checks it as it
    // starts, so a bad entry stops the start instead of losing a prize at payout.
    static std::string CheckTable();
    // The item of `type`; none, with the reason, when the table is bad or `type` is no item.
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
