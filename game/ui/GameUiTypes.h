#pragma once

// The menu's screens: pages, popups' hub, tutorial, counters, settings, store, and what the
// runner can inspect of the menu and the tutorial.
void RegisterGameUiTypes();
