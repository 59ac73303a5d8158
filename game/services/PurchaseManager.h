#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "sdk/store/StoreProduct.h"

namespace Monetize {

// The game's one door to the store, static like AdManager. A purchase goes through the store's
// confirmation sheet; its answer is handed over to the main thread and reported once: onComplete
// when it was paid, onNotCompleted when it was cancelled or failed (an unknown product fails).
// Each step is a "purchase" trace record: "buy ID", then "complete ID", "cancel ID" or "fail ID".
//
// A paid purchase is delivered here, whoever asked for it and whether or not the asker is still
// there: what the product grants (coins, diamonds, cash wheel spins) and the order's id, as the
// record of its delivery, go into the profile in one commit, before onComplete; then the store
// is told it is finished. An order the store hands again (the game stopped before it said so) is
// finished without a second credit. A paid purchase whose product the catalogue no longer lists
// stays the store's for a later run, and is reported to onNotCompleted.
class PurchaseManager {
public:
    // Buying
    static void Buy(std::string_view productId, std::function<void()> onComplete,
                    std::function<void()> onNotCompleted);

    // At start: delivers the purchases the store completed and a stopped game did not deliver.
    static void DeliverUnfinished();

    // What a product is (title, price text, grants), for the pages that sell it; none when unknown.
    static std::optional<sdk::store::Product> FindProduct(std::string_view productId);

    // The ids of the orders delivered last (the record of each delivery), oldest first.
    static constexpr const char* kDeliveredKey = "Purchases.delivered";
    static constexpr std::size_t kDeliveredKept = 20;
};

}  // namespace Monetize
