/*
 * Carries a purchase from the request to the credited profile. The store's answer to Buy is posted
 * to Report, which traces it, has DeliverPurchase credit a completed one and then picks the
 * callback. DeliverUnfinished feeds the orders the store still holds into the same
 * DeliverPurchase, without a callback. The stored list of delivered order ids guards against a
 * double credit: it is read before the grants and written in the same transaction as they are, and
 * the store's Finish comes after both.
 */
#include "game/services/PurchaseManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"
#include "game/data/DamagedValueCopy.h"
#include "game/data/GameData.h"
#include "game/data/SaturatingSum.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServicePump.h"
#include "sdk/store/Store.h"

namespace Monetize {
namespace {

using sdk::store::PurchaseResult;
using sdk::store::PurchaseStatus;

void Trace(std::string_view what, std::string_view productId) {
    engine::TraceSink::Write("purchase", std::string(what) + " " + std::string(productId));
}

// The return after the switch covers a value that is none of the three, which is then traced as a
// failure.
const char* StatusName(PurchaseStatus status) {
    switch (status) {
        case PurchaseStatus::Completed: return "complete";
        case PurchaseStatus::Cancelled: return "cancel";
        case PurchaseStatus::Failed: return "fail";
    }
    return "fail";
}

// The record of the last deliveries. A damaged one is kept aside and named in the log: an order
// the store handed again could then be credited a second time.
std::vector<std::string> DeliveredOrders() {
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(PurchaseManager::kDeliveredKey);
    if (!stored) return {};
    const std::string* text = std::get_if<std::string>(&*stored);
    // With exceptions turned off, unreadable text parses to a discarded value and a stored value
    // of another type becomes null. Neither is an array, so both end in the damaged branch below.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::vector<std::string> orders;
    if (list.is_array())
        for (const nlohmann::json& order : list)
            if (order.is_string()) orders.push_back(order.get<std::string>());
    // One entry that is not a string condemns the whole list: ["a", 5, "b"] gives 2 orders against
    // 3 entries. An empty array passes as a sound, empty record.
    if (list.is_array() && orders.size() == list.size()) return orders;
    // The copy has to be taken now, because the next delivery writes a new list over this key.
    const std::string copyKey = DamagedValueCopy::Keep(PurchaseManager::kDeliveredKey, *stored);
    engine::Log::Error("Store: the stored \"" + std::string(PurchaseManager::kDeliveredKey) + "\" is damaged (" +
                       DamagedValueCopy::Describe(*stored) + "); " +
                       (copyKey.empty() ? "it could not be kept aside" : "kept it under \"" + copyKey + "\"") +
                       ", and the deliveries start a fresh record");
    return {};
}

// Names just the amounts above zero: 500 coins, 0 diamonds and 2 spins give "+500 Coins, +2 cash
// wheel spins".
std::string GrantsText(const sdk::store::Product& product) {
    std::string text;
    const auto add = [&text](int amount, const char* what) {
        if (amount > 0) text += (text.empty() ? "+" : ", +") + std::to_string(amount) + " " + what;
    };
    add(product.coins, "Coins");
    add(product.diamonds, "Diamonds");
    add(product.cashWheelSpins, "cash wheel spins");
    return text.empty() ? "nothing" : text;
}

// Inside the delivery's transaction.
void CreditGrants(const sdk::store::Product& product) {
    if (product.coins > 0) GameData::AddToBalance(Currency::Coins, product.coins);
    if (product.diamonds > 0) GameData::AddToBalance(Currency::Diamonds, product.diamonds);
    if (product.cashWheelSpins > 0)
        GameData::SetCashWheelSpins(SaturatingSum(GameData::CashWheelSpins(), product.cashWheelSpins, "CashWheelSpins"));
}

// The grants and the order's record in one commit, then the store's finish. False when the
// product is not in the catalogue any more: the store keeps the order for a later run.
bool DeliverPurchase(const PurchaseResult& purchase) {
    const std::optional<sdk::store::Product> product = sdk::store::Store::FindProduct(purchase.productId);
    if (!product) {
        engine::Log::Error("Purchase of \"" + purchase.productId +
                           "\" was paid, but the store lists no such product now; it is kept for a later delivery");
        return false;
    }
    std::vector<std::string> delivered = DeliveredOrders();
    // An order already on record skips the grants but still reaches Finish and returns true, so
    // its buyer gets onComplete.
    if (std::find(delivered.begin(), delivered.end(), purchase.orderId) == delivered.end()) {
        // The transaction object lives until the end of this block, so the grants and the record
        // are closed off before Finish. Finishing first could lose a paid order if the game
        // stopped in between.
        const auto delivery = GameData::Transaction();
        CreditGrants(*product);
        delivered.push_back(purchase.orderId);
        // New ids go to the back, so the oldest are cut from the front: a 21st id pushes out the
        // first.
        if (delivered.size() > PurchaseManager::kDeliveredKept)
            delivered.erase(delivered.begin(), delivered.end() - PurchaseManager::kDeliveredKept);
        engine::Prefs::SetString(PurchaseManager::kDeliveredKey, nlohmann::json(delivered).dump());
        engine::Log::Info("Store: " + product->id + " delivered: " + GrantsText(*product));
    }
    sdk::store::Store::Finish(purchase.orderId);
    return true;
}

// On the main thread.
void Report(const PurchaseResult& result, const std::function<void()>& onComplete,
            const std::function<void()>& onNotCompleted) {
    Trace(StatusName(result.status), result.productId);
    if (result.status == PurchaseStatus::Failed)
        engine::Log::Warning("Purchase of \"" + result.productId + "\" failed: " + result.message);
    // DeliverPurchase runs for a completed result alone. If it returns false, the trace already
    // says "complete" but the caller still gets onNotCompleted.
    const bool delivered = result.status == PurchaseStatus::Completed && DeliverPurchase(result);
    const std::function<void()>& callback = delivered ? onComplete : onNotCompleted;
    // Either callback may be left empty; calling an empty std::function would throw.
    if (callback) callback();
}

}  // namespace

void PurchaseManager::Buy(std::string_view productId, std::function<void()> onComplete,
                          std::function<void()> onNotCompleted) {
    sdk::ServicePump::EnsureRunning();
    Trace("buy", productId);
    sdk::store::Store::Purchase(
        std::string(productId),
        [onComplete = std::move(onComplete), onNotCompleted = std::move(onNotCompleted)](const PurchaseResult& result) {
            // The result arrives by reference, so the posted task takes its own copies of it and
            // of both callbacks and does not depend on how long the store keeps the answer.
            sdk::HandOver::Post([result, onComplete, onNotCompleted] { Report(result, onComplete, onNotCompleted); });
        });
}

void PurchaseManager::DeliverUnfinished() {
    for (const PurchaseResult& purchase : sdk::store::Store::Unfinished()) {
        engine::Log::Warning("Store: the purchase of \"" + purchase.productId +
                             "\" was paid in a run that stopped before delivering it; delivering it now");
        DeliverPurchase(purchase);
    }
}

std::optional<sdk::store::Product> PurchaseManager::FindProduct(std::string_view productId) {
    return sdk::store::Store::FindProduct(productId);
}

}  // namespace Monetize
