#pragma once

#include "engine/core/Component.h"
#include "game/data/BalanceChangeListener.h"
#include "game/data/Currency.h"

// A counter on screen that shows one balance of the profile and follows its changes. The text
// element sits on the same object. It registers for its balance when created and unregisters
// when destroyed.
class BalanceCounter : public engine::Component, public BalanceChangeListener {
public:
    void OnBalanceChange(Currency currency) override;

protected:
    explicit BalanceCounter(Currency currency) : currency_(currency) {}
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();

    Currency currency_;
};
