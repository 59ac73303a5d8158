#pragma once

#include <string_view>

#include "game/ui/BalanceCounter.h"

// The coin balance on screen.
class ChangeCoin : public BalanceCounter {
public:
    static constexpr std::string_view kTypeName = "ChangeCoin";
    ChangeCoin() : BalanceCounter(Currency::Coins) {}
};
