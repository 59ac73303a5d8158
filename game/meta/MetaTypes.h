#pragma once

// The player's level-up: its crediting and its window, and what the runner can inspect of it.
void RegisterMetaTypes();
