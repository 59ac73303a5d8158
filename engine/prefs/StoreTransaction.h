#pragma once

namespace engine {

class KeyValueStore;

// Several changes of a store as one commit: the sets made while it is alive reach the file
// together when it ends, or none of them does. Reads meanwhile see the changes. Transactions
// nest: an inner one joins the outer, and only the outermost commits. A commit that fails keeps
// all its changes in memory together, and the store's next write or its closing tries them
// again together, so a part of them never reaches the file alone.
//
//     {
//         engine::StoreTransaction payment(store);
//         store.SetInt("Coins", coins - fee);
//         store.SetString("DuelEntry", room);
//     }  // one commit
//
// A store outlives the transactions opened on it.
class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace engine
