#pragma once

#include "game/data/Currency.h"

// Told after every change of a balance it is registered for, with the currency that changed;
// reads the balance itself (GameData::Balance).
class BalanceChangeListener {
public:
    virtual void OnBalanceChange(Currency currency) = 0;

protected:
    ~BalanceChangeListener() = default;
};
