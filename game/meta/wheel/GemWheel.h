/*
 * Adds only a price and a prize key to the shared wheel, which does the drawing and paying.
 */
#pragma once

#include <string_view>

#include "game/meta/wheel/FortuneWheel.h"

namespace MiniGame {

// The wheel that costs 10 diamonds a spin.
class GemWheel : public FortuneWheel {
public:
    static constexpr std::string_view kTypeName = "GemWheel";
    static void Describe(engine::FieldSet<GemWheel>& fields) { DescribeWheel(fields); }

    // Must stay positive: the spin adds its negative to the balance.
    static constexpr int kSpinPrice = 10;
    static constexpr const char* kPrizeKey = "GemWheel.prize";

    void PressSpin() override;
    const char* PrizeKey() const override { return kPrizeKey; }
};

}  // namespace MiniGame
