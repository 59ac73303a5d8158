#pragma once

namespace Pve {

// Stored as its number; a level once unlocked stays unlocked.
enum class LevelStatus : int {
    Locked = 0,
    Unlocked = 1,
};

}  // namespace Pve
