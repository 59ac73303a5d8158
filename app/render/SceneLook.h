#pragma once

#include "engine/core/Math.h"

namespace engine {
class Environment;
}

// The light and air of a scene as the renderer draws them, made from its environment's time of
// day and weather: where the sun stands and its colour, the sky's, the ambient light from above
// and below, the clouds, and the haze that hides the far range.
struct SceneLook {
    engine::Vector3 towardSun;
    engine::Vector3 sunColor;
    engine::Vector3 skyAmbient;
    engine::Vector3 groundAmbient;
    engine::Vector3 horizon;
    engine::Vector3 zenith;
    engine::Vector3 belowHorizon;
    engine::Vector3 cloudColor;
    float cloudCover;       // 0 none to 1 all
    engine::Vector3 hazeColor;
    float hazeDensity;      // per metre: 1 - exp(-distance * density) of the colour is haze
    float shadowStrength;   // how much of the sun a shadow takes away, 0 to 1
    float sway;             // 0 to 1
    engine::Vector2 swayToward;  // on the ground, unit

    // No environment in the scene: noon, clear, a breeze.
    static SceneLook Of(const engine::Environment* environment);
};
