/*
 * Hands Retry to SettlementFlow and decides once, at Awake, whether the next button shows.
 */
#include "game/modes/pve/LevelRetry.h"

#include "game/data/LevelAsset.h"
#include "game/modes/pve/SettlementFlow.h"

namespace Pve {

void LevelRetry::Awake() {
    const auto& level = LevelAsset::CurrentLevelAsset;
    // With no current level the button is hidden too.
    if (engine::GameObject* next = nextButton.Get()) next->SetActive(level && SettlementFlow::NextLevelIsOpen(level->level));
}

void LevelRetry::Retry() { SettlementFlow::Retry(*this); }

}  // namespace Pve
