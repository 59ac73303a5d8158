#pragma once

#include <string_view>

#include "game/meta/wheel/FortuneWheel.h"

namespace MiniGame {

// The wheel that spins once its 4.99 is paid: a press buys the product "cash_wheel_spin" through
// the store, and only a completed purchase starts the spin. The purchase delivers a bought spin
// into the profile (GameData.CashWheelSpins, see PurchaseManager), which the spin uses up with
// its drawn prize in one commit; a spin bought while the wheel was gone (its popup closed before
// the store answered) waits there, and the next press spins it without buying again.
class CashWheel : public FortuneWheel {
public:
    static constexpr std::string_view kTypeName = "CashWheel";
    static void Describe(engine::FieldSet<CashWheel>& fields) { DescribeWheel(fields); }

    static constexpr std::string_view kProduct = "cash_wheel_spin";
    static constexpr const char* kPrizeKey = "CashWheel.prize";

    // Ignored while a purchase is on its way too, so one press is never bought twice.
    void PressSpin() override;
    const char* PrizeKey() const override { return kPrizeKey; }

private:
    void SpinABoughtSpin();

    bool buying_ = false;
};

}  // namespace MiniGame
