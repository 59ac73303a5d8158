#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "sdk/store/StoreProduct.h"

namespace Monetize {

// The game's one door to the store, static like AdManager. A purchase goes through the store's
// confirmation sheet; its answer is handed over to the main thread and reported once: onComplete
// when it was paid, onNotCompleted when it was cancelled or failed (an unknown product fails).
// Each step is a "purchase" trace record: "buy ID", then "complete ID", "cancel ID" or "fail ID".
class PurchaseManager {
public:
    // Buying
    static void Buy(std::string_view productId, std::function<void()> onComplete,
                    std::function<void()> onNotCompleted);

    // What a product is (title, price text, grants), for the pages that sell it; none when unknown.
    static std::optional<sdk::store::Product> FindProduct(std::string_view productId);
};

}  // namespace Monetize
