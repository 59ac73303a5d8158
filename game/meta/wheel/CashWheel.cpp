/*
 * Starts a spin only from the store's success callback; buying_ turns further presses away until
 * either callback clears it.
 */
#include "game/meta/wheel/CashWheel.h"

#include "engine/system/Log.h"
#include "game/services/PurchaseManager.h"
#include "game/services/Tracking.h"

namespace MiniGame {

void CashWheel::PressSpin() {
    if (!CanSpin() || buying_) return;
    // Set before Buy, so a callback that ran inside the call could still clear it.
    buying_ = true;
    engine::Handle<CashWheel> self(this);
    Monetize::PurchaseManager::Buy(
        kProduct,
        [self] {
            if (self) self->SpinPaid();
        },
        [self] {
            if (self) self->buying_ = false;
        });
}

void CashWheel::SpinPaid() {
    buying_ = false;
    engine::Log::Info("Cash -4.99 ------------------");
    if (spinner) spinner->SpeedUp();
    Tracking::Tracking::Track("CashSpin", "");
}

}  // namespace MiniGame
