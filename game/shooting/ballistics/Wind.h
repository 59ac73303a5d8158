#pragma once

// The wind of the current match, as the shot solver reads it: a speed and the arrow on screen.
// It persists across matches until a mode draws it again; a new run starts calm.
class Wind {
public:
    // Drawing: the speed within [minSpeed, maxSpeed] (a duel room's range) or exactly `speed` (a
    // campaign level's), and the arrow at a random angle.
    static void Draw(float minSpeed, float maxSpeed);
    static void Set(float speed);
    // The campaign's: the current level's speed. Without a level the wind stays as it is and the
    // log says why.
    static void FromCurrentLevel();

    // The arrow angle as a mathematical angle, in (0, 360]: 90 - pointer, wrapped up by 360.
    static float Direction();

    static inline float speed = 0;             // in the shot solver's units
    static inline float pointerDirection = 0;  // the arrow on screen, degrees 0 to 360
};
