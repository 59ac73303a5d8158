#pragma once

#include <string>
#include <vector>

#include "engine/system/RunState.h"
#include "game/data/PveRecord.h"

namespace Pve {

// Campaign progress for levels 1 to 51, kept in memory and stored as one compact JSON text under
// "PveRecords". Loaded on the first look-up; every completion and every inspector set writes the
// whole list back.
class PveRecordManager {
public:
    // Reading. Returns the live record (changes to it are saved with the next completion), or
    // nullptr when the level has none. The pointer stays valid until the records are reloaded.
    static PveRecord* GetPveRecord(int level);

    // Loading: a fresh set of 51 records (only level 1 unlocked) when nothing is stored yet, and
    // also when the stored value is damaged: not a text, not a list of records, fewer than two
    // levels, a level outside 1 to 51 or a level twice. The damaged value is kept under a key of
    // its own, "PveRecords.damaged-<local time>", which the log names.
    static void InitRecords();

    // Completing a won level: keeps the best star count, unlocks the next level, saves.
    static void CompleteRecord(int level, int star);

    // "PveRecordManager.record[L].Status" / ".Star" by level number L (a set is saved at once),
    // and "PveRecordManager.count".
    static void RegisterInspectables();

private:
    static void EnsureLoaded();
    static void StartFresh();
    static void Save();
    // A new run forgets the loaded records, so the next look-up loads them from its store.
    static void ResetRunState();
    static const engine::RunState::Registration runState_;

    static inline std::vector<PveRecord> PveRecords;
};

}  // namespace Pve
