#pragma once

#include "game/data/RoomSetting.h"

namespace Pvp {

// The record of a duel entered and not yet settled. Entering takes the fee and writes the record
// in one commit; the settlement clears it in the payout's commit. A record still there means the
// game stopped (or never got) between the two, and the duel's fee is given back: for a duel the
// player could not finish, the player has neither the duel nor its fee. Stored as JSON text
// under "DuelEntry": {"room": 3, "fee": 1000}; an entry by video has fee 0.
class DuelEntry {
public:
    static constexpr const char* kKey = "DuelEntry";

    // Gives back the fee of an entry still open, takes this one's and records it, in one commit.
    static void Enter(const RoomSetting& room, int fee);
    // The duel is settled: inside the settlement's transaction.
    static void Close();
    // At start: gives back the fee of a duel the last run did not settle, in one commit.
    static void RefundUnsettled();
};

}  // namespace Pvp
