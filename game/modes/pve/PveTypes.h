#pragma once

// The campaign's components (controller, HUD, level list and its popups) and what the runner
// can inspect of the level being played.
void RegisterPveTypes();
