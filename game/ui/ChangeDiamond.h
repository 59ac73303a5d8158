/*
 * Binds the shared balance counter to diamonds; showing and updating stay in the base class.
 */
#pragma once

#include <string_view>

#include "game/ui/BalanceCounter.h"

// The diamond balance on screen.
class ChangeDiamond : public BalanceCounter {
public:
    static constexpr std::string_view kTypeName = "ChangeDiamond";
    ChangeDiamond() : BalanceCounter(Currency::Diamonds) {}
};
