#pragma once

// The training range: its HUD, its buttons and the way in and out of it.
void RegisterRangeTypes();
