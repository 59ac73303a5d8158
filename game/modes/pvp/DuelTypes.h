#pragma once

// Makes the duel's components (controller, rig, HUD, banners) known to content, and registers
// what the headless runner can inspect of the running duel.
void RegisterDuelTypes();
