/*
 * Registers the range's component types with the engine's type registry in one call; a new
 * component type for the range needs its own line here.
 */
#include "game/modes/range/RangeTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/range/LeaveRangeButton.h"
#include "game/modes/range/RangeHud.h"
#include "game/modes/range/TargetHintButton.h"
#include "game/modes/range/TrainingEntrance.h"

void RegisterRangeTypes() {
    engine::TypeRegistry::Register<RangeHud>();
    engine::TypeRegistry::Register<TargetHintButton>();
    engine::TypeRegistry::Register<LeaveRangeButton>();
    engine::TypeRegistry::Register<TrainingEntrance>();
}
