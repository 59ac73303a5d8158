/*
 * Ties a store's transaction to a scope: construction begins it and destruction ends it.
 */
#include "engine/store/StoreTransaction.h"

#include "engine/store/KeyValueStore.h"

namespace engine {

StoreTransaction::StoreTransaction(KeyValueStore& store) : store_(store) { store_.BeginTransaction(); }

StoreTransaction::~StoreTransaction() { store_.EndTransaction(); }

}  // namespace engine
