#pragma once

// The rifle controllers, the touch aiming camera, the shot's scorer and the targets, and what
// the runner can inspect of the game manager and the shot bus.
void RegisterShootingTypes();
