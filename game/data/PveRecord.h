#pragma once

#include "game/data/LevelStatus.h"

namespace Pve {

// One campaign level's progress: PveRecord{level, status, star}.
struct PveRecord {
    int level = 0;
    LevelStatus Status = LevelStatus::Locked;
    int Star = 0;  // best star count earned, 0 to 3

    bool operator==(const PveRecord&) const = default;
};

}  // namespace Pve
