#pragma once

#include "engine/core/Math.h"

class PlayerModel;

// What the player reads before it aims, and the rifle it knows.
struct ShotReading {
    float distance = 0;      // metres, as read or judged
    float windSpeed = 0;     // as the HUD shows it
    float arrowDegrees = 0;  // the wind's arrow as the player reads it: 0 right, 90 up
    float muzzleVelocity = 100;
};

// The hold the player takes for a shot, counted on the reticle: the drop and the wind's drift
// that the solver's own reckoning gives for what the player read, in whole marks across and
// up, and where those marks lie in the scope's picture. A hold past the last mark the scope
// shows is counted on at the same spacing, as far as the picture's rim: the target must stay in
// sight to be held off.
struct ReticleHold {
    int milsPerMark = 0;  // 0: the picture shows no marks, and the player holds none
    int marksAcross = 0;  // right of the target
    int marksUp = 0;      // above the target
    engine::Vector2 pixels;  // from the target to where the crosshair goes, in the picture

    // For the picture of that field of view on a screen of that size.
    static ReticleHold Count(const PlayerModel& player, const ShotReading& reading, float pictureFieldOfView,
                             engine::Vector2 screenSize);
};
