#pragma once

#include <string_view>

#include "game/data/RewardAsset.h"

namespace MiniGame {

// A wheel's prize between its spin's payment and the wheel's rest. It is drawn when the spin is
// paid and recorded in the payment's commit; when the wheel rests it is paid in one commit with
// the record's removal. A prize still recorded at the next start (the game stopped mid-spin) is
// paid then. So the player never has the payment without the prize. Stored under the wheel's
// key as JSON text: {"name": "Coins 500", "rewardType": "Coins", "amount": 500}.
class OwedPrize {
public:
    // Inside the payment's transaction.
    static void Record(std::string_view key, const RewardAsset& prize);
    // Pays the prize recorded under `key` (PrizePayout) and forgets it; nothing when none is. A
    // damaged record is named in the log, kept aside and forgotten.
    static void Pay(std::string_view key);
};

}  // namespace MiniGame
