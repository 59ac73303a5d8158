#pragma once

#include <string>
#include <vector>

namespace sdk::store {

// A completed purchase the game has not yet said it delivered.
struct UnfinishedOrder {
    std::string orderId;
    std::string productId;
};

// The store's own record of completed purchases until the game finishes them, as a real store
// keeps them: in a file of the data directory (store-purchases.json), replaced whole on every
// change, so a game stopped between a payment and its delivery is handed the purchase again at
// its next start. Order ids are drawn at random, so none is given twice. Not locked: the store
// holds its lock around it.
class PurchaseLedger {
public:
    static constexpr const char* kFileName = "store-purchases.json";

    // The ledger in the data directory's file; a missing file is an empty ledger, a damaged one
    // is named in the log and set aside (the purchases it held are lost to the game).
    static PurchaseLedger Load();

    // A completed purchase of `productId`: its new order id, written at once.
    std::string Complete(const std::string& productId);
    // The game has delivered it; an unknown id changes nothing.
    void Finish(const std::string& orderId);
    const std::vector<UnfinishedOrder>& Unfinished() const { return unfinished_; }

private:
    void Save() const;

    std::string path_;
    std::vector<UnfinishedOrder> unfinished_;
};

}  // namespace sdk::store
