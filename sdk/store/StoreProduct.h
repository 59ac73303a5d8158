#pragma once

#include <string>

namespace sdk::store {

// One product of the store, as store.json lists it: what the store sheet shows (title, price
// text) and what the game grants for it. The store only sells; the game credits.
struct Product {
    std::string id;
    std::string title;
    std::string price;  // as the store shows it: "$4.99"
    int coins = 0;
    int diamonds = 0;
    int cashWheelSpins = 0;  // spins of the cash wheel
};

}  // namespace sdk::store
