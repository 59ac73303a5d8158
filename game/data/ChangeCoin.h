/*
 * Binds the BalanceCounter template to the coin balance, so that the base registers the counter
 * and each coin change redraws the text through Show.
 */
#pragma once

#include <string_view>

#include "game/data/BalanceCounter.h"
#include "game/data/CoinChangeListener.h"
#include "game/data/GameData.h"

namespace counters {
// Adapts the list-taking call to the single pointer the template expects.
inline void AddCoinListener(CoinChangeListener* listener) { GameData::addCoinListener({&listener, 1}); }
inline void RemoveCoinListener(CoinChangeListener* listener) { GameData::removeCoinListener(listener); }
}  // namespace counters

// The coin balance on screen.
class ChangeCoin : public BalanceCounter<CoinChangeListener, &GameData::Coins, &counters::AddCoinListener,
                                         &counters::RemoveCoinListener> {
public:
    static constexpr std::string_view kTypeName = "ChangeCoin";
    void OnCoinChange() override { Show(); }
};
