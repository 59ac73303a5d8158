#pragma once

namespace engine {
class Component;
}

namespace Pve::SettlementFlow {

// What both settlements' buttons do, `settlement` being the pressed popup's component.
// Back to the level selection: the popup goes, the level is left and the selection opens.
void Leave(engine::Component& settlement);
// On to the level after the current one, when the level list holds it; else back to the
// selection. `traced` writes which way it went to the debug log (the win settlement does).
void Next(engine::Component& settlement, bool traced);
// The same level again from its start: the popup goes and the level's scene loads anew.
void Retry(engine::Component& settlement);
// Whether the level after `level` is in the list and open to play.
bool NextLevelIsOpen(int level);

}  // namespace Pve::SettlementFlow
