#pragma once

#include <vector>

#include "sdk/core/ServiceSettings.h"
#include "sdk/store/StoreProduct.h"

namespace sdk::store {

// The products of store.json's "products": a list of {"id", "title", "price", "coins",
// "diamonds"}. A record without an id, title or price, with a negative grant, or with an id
// listed before is named in the log and passed over; the others are kept in order.
class StoreCatalogue {
public:
    static std::vector<Product> Read(const ServiceSettings& settings);
};

}  // namespace sdk::store
