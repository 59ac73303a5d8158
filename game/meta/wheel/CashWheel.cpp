/*
 * Starts a spin from a bought spin already held in the profile and goes to the store only when
 * none is held; both routes end in SpinABoughtSpin.
 */
#include "game/meta/wheel/CashWheel.h"

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/services/PurchaseManager.h"
#include "game/services/Tracking.h"

namespace MiniGame {

void CashWheel::PressSpin() {
    if (!CanSpin() || buying_) return;
    if (GameData::CashWheelSpins() > 0) {
        SpinABoughtSpin();
        return;
    }
    // Set before Buy, so an answer that came within the call itself could still clear it.
    buying_ = true;
    engine::Handle<CashWheel> self(this);
    Monetize::PurchaseManager::Buy(
        kProduct,
        [self] {
            if (!self) return;  // the bought spin waits in the profile for the next press
            self->buying_ = false;
            if (self->CanSpin()) self->SpinABoughtSpin();
        },
        [self] {
            if (self) self->buying_ = false;
        });
}

void CashWheel::SpinABoughtSpin() {
    // The count drops inside SpinPaidBy's transaction, so a failed draw uses up no bought spin.
    if (!SpinPaidBy([] { GameData::SetCashWheelSpins(GameData::CashWheelSpins() - 1); })) return;
    engine::Log::Info("Cash -4.99 ------------------");
    Tracking::Tracking::Track("CashSpin", "");
}

}  // namespace MiniGame
