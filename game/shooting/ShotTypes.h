#pragma once

// Makes the shot-resolution components (bullet, bullet camera, scorer, marks) known to content,
// and registers what the headless runner can inspect of the shot bus.
void RegisterShotTypes();
