/*
 * Sells a spin for diamonds: the balance is checked first, and the price is taken only inside
 * SpinPaidBy, so a failed draw costs nothing and is not tracked.
 */
#include "game/meta/wheel/GemWheel.h"

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/services/Tracking.h"
#include "game/ui/PopupHub.h"

namespace MiniGame {

void GemWheel::PressSpin() {
    if (!CanSpin()) return;
    // A balance of 9 gets the tooltip; exactly 10 is enough.
    if (GameData::Diamonds() < kSpinPrice) {
        if (PopupHub::Instance) PopupHub::Instance->OpenToolTip("Gem is not enough");
        return;
    }
    if (!SpinPaidBy([] { GameData::AddToBalance(Currency::Diamonds, -kSpinPrice); })) return;
    engine::Log::Info("Gem -10 ------------------");
    Tracking::Tracking::Track("GemSpin", "");
}

}  // namespace MiniGame
