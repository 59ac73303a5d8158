#include "game/modes/pvp/DuelTypes.h"

#include "engine/content/ComponentType.h"
#include "game/modes/pvp/ModeCtrl.h"

void RegisterDuelTypes() { engine::TypeRegistry::Register<Pvp::ModeCtrl>(); }
