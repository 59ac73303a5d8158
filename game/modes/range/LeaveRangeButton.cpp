/*
 * Looks the entrance up at each press and hands the leaving to it; with none found, a press only
 * logs a warning.
 */
#include "game/modes/range/LeaveRangeButton.h"

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/modes/range/TrainingEntrance.h"

void LeaveRangeButton::Leave() {
    if (TrainingEntrance* entrance = engine::FindObjectOfType<TrainingEntrance>())
        entrance->Leave();
    else
        engine::Log::Warning("the range's Leave button finds no training entrance to leave by");
}
