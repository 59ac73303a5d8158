#pragma once

// Makes the duel's components (controller, rig, HUD, banners, the rival marksman with his target
// and its points, the rooms and their popups) known to content, and registers what the headless
// runner can inspect of the running duel, the rival and the player.
void RegisterDuelTypes();
