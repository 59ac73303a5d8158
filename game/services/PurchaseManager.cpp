/*
 * Sends a purchase to the store and brings the answer back to the caller. Buy traces the request,
 * HandOver moves the store's result to the main thread, and Report traces the outcome, logs a
 * failure and runs one of the two callbacks.
 */
#include "game/services/PurchaseManager.h"

#include <string>
#include <utility>

#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"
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

const char* StatusName(PurchaseStatus status) {
    switch (status) {
        case PurchaseStatus::Completed: return "complete";
        case PurchaseStatus::Cancelled: return "cancel";
        case PurchaseStatus::Failed: return "fail";
    }
    // Reached only by a value outside the enumeration, which is traced as a failure; Report then
    // picks onNotCompleted for it too.
    return "fail";
}

// On the main thread.
void Report(const PurchaseResult& result, const std::function<void()>& onComplete,
            const std::function<void()>& onNotCompleted) {
    Trace(StatusName(result.status), result.productId);
    if (result.status == PurchaseStatus::Failed)
        engine::Log::Warning("Purchase of \"" + result.productId + "\" failed: " + result.message);
    const std::function<void()>& callback = result.status == PurchaseStatus::Completed ? onComplete : onNotCompleted;
    // A caller may pass an empty callback; calling an empty std::function would throw.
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
            // The posted task runs after this call has returned, so it holds its own copies of the
            // result and both callbacks.
            sdk::HandOver::Post([result, onComplete, onNotCompleted] { Report(result, onComplete, onNotCompleted); });
        });
}

std::optional<sdk::store::Product> PurchaseManager::FindProduct(std::string_view productId) {
    return sdk::store::Store::FindProduct(productId);
}

}  // namespace Monetize
