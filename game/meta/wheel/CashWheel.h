#pragma once

#include <string_view>

#include "game/meta/wheel/FortuneWheel.h"

namespace MiniGame {

// The wheel that spins once its 4.99 is paid: a press buys the product "cash_wheel_spin" through
// the store, and only a completed purchase starts the spin.
class CashWheel : public FortuneWheel {
public:
    static constexpr std::string_view kTypeName = "CashWheel";
    static void Describe(engine::FieldSet<CashWheel>& fields) { DescribeWheel(fields); }

    static constexpr std::string_view kProduct = "cash_wheel_spin";

    // Ignored while a purchase is on its way too, so one press is never bought twice.
    void PressSpin() override;

private:
    void SpinPaid();

    bool buying_ = false;
};

}  // namespace MiniGame
