/*
 * Binds the BalanceCounter template to the diamond balance: the base shows the value and registers
 * on Awake, and each later change redraws it through Show.
 */
#pragma once

#include <string_view>

#include "game/data/BalanceCounter.h"
#include "game/data/DiamondChangeListener.h"
#include "game/data/GameData.h"

namespace counters {
// Adapts the list-taking call to the single pointer the template expects.
inline void AddDiamondListener(DiamondChangeListener* listener) { GameData::addDiamondListener({&listener, 1}); }
inline void RemoveDiamondListener(DiamondChangeListener* listener) { GameData::removeDiamondListener(listener); }
}  // namespace counters

// The diamond balance on screen.
class ChangeDiamond : public BalanceCounter<DiamondChangeListener, &GameData::Diamonds, &counters::AddDiamondListener,
                                            &counters::RemoveDiamondListener> {
public:
    static constexpr std::string_view kTypeName = "ChangeDiamond";
    void OnDiamondChange() override { Show(); }
};
