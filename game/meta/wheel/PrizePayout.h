#pragma once

#include <string>

#include "game/data/RewardAsset.h"

namespace MiniGame {

// Pays a wheel's prize into the profile and says what was won in the prize popup: coins and
// diamonds add to the balances; a rifle or scope prize unlocks that item, or pays its coin value
// when the player owns it already (see ItemPrize); a blank pays nothing.
class PrizePayout {
public:
    // Pays `prize` and opens the prize popup; returns the popup's text.
    static std::string Pay(const RewardAsset& prize);
};

}  // namespace MiniGame
