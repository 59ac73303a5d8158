#pragma once

#include <optional>
#include <vector>

#include "game/data/ConfigRows.h"

// The battle history as a settlement left it, kept in the profile store from the settlement's
// commit (with the payout) until the history file holds it. A game stopped between the two finds
// it here at its next start and writes it then, so the file never lacks a paid duel's row, and a
// row never reaches the file before its payout is stored. Kept in the file's own format.
class PendingHistory {
public:
    static constexpr const char* kKey = "HistoryConfig.pending";

    // Inside the settlement's transaction: the whole history the file must hold.
    static void Keep(const std::vector<RecordConfig>& entries);
    // What a stopped game did not get to write; none when nothing waits (a damaged value is
    // named in the log and forgotten).
    static std::optional<std::vector<RecordConfig>> Find();
    // Once the file holds it.
    static void Forget();
};
