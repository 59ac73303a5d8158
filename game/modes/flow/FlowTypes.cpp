/*
 * Enters SceneLoader, the flow's one component, in the type registry.
 */
#include "game/modes/flow/FlowTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/flow/SceneLoader.h"

void RegisterFlowTypes() { engine::TypeRegistry::Register<SceneLoader>(); }
