#pragma once

// Makes every component of the game (and of the UI framework) known to content files, and
// registers the values the headless runner can inspect. Called once at start-up.
void RegisterGameTypes();
