/*
 * Turns a time of day and a weather into the colours and strengths the renderer draws with. The
 * time picks a base look, the weather then overrides parts of it, and the values that depend on
 * the result are worked out last. A missing environment takes fixed defaults.
 */
#include "app/render/SceneLook.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Environment.h"

using engine::Vector3;

namespace {

struct DaylightLook {
    // The sun's direction is not unit length here; Of normalizes it.
    Vector3 towardSun, sunColor, skyAmbient, horizon, zenith;
};

// The sun stays behind the shooter's shoulder (the ranges face +z), lower and warmer off noon.
DaylightLook DaylightAt(engine::TimeOfDay time) {
    switch (time) {
    case engine::TimeOfDay::Morning:
        return {{0.55f, 0.38f, -0.6f}, {0.62f, 0.55f, 0.44f}, {0.46f, 0.47f, 0.52f}, {0.93f, 0.85f, 0.74f}, {0.38f, 0.58f, 0.86f}};
    case engine::TimeOfDay::Dusk:
        return {{-0.6f, 0.16f, -0.55f}, {0.72f, 0.46f, 0.28f}, {0.38f, 0.36f, 0.44f}, {0.93f, 0.66f, 0.46f}, {0.27f, 0.33f, 0.58f}};
    // Noon shares the return below the switch, which also gives the function a result for a value
    // outside the enum.
    case engine::TimeOfDay::Noon: break;
    }
    return {{0.35f, 0.8f, -0.5f}, {0.55f, 0.53f, 0.5f}, {0.5f, 0.52f, 0.56f}, {0.80f, 0.87f, 0.93f}, {0.33f, 0.55f, 0.85f}};
}

}  // namespace

SceneLook SceneLook::Of(const engine::Environment* environment) {
    const engine::TimeOfDay time = environment ? environment->timeOfDay : engine::TimeOfDay::Noon;
    const engine::Weather weather = environment ? environment->weather : engine::Weather::Clear;
    const DaylightLook day = DaylightAt(time);
    SceneLook look;
    look.towardSun = day.towardSun.Normalized();
    look.sunColor = day.sunColor;
    look.skyAmbient = day.skyAmbient;
    look.horizon = day.horizon;
    look.zenith = day.zenith;
    // Nearly white with a trace of the sun's tint: at dusk red is 0.96 + 0.72 * 0.05 = 0.996,
    // still below 1.
    look.cloudColor = Vector3{1, 1, 1} * 0.96f + day.sunColor * 0.05f;
    look.cloudCover = 0.35f;
    look.hazeDensity = 0.0009f;
    look.shadowStrength = 0.8f;
    switch (weather) {
    case engine::Weather::Overcast: {
        // The sun behind cloud: its light goes to the sky's, the sky greys.
        const Vector3 grey{0.66f, 0.68f, 0.7f};
        // At noon the sun's red falls from 0.55 to 0.165 while the ambient red rises from 0.5 to
        // 0.625.
        look.sunColor = day.sunColor * 0.3f;
        look.skyAmbient = day.skyAmbient * 1.25f;
        look.horizon = grey * 1.1f;
        look.zenith = grey * 0.85f;
        look.cloudColor = grey;
        look.cloudCover = 0.9f;
        look.hazeDensity = 0.0016f;
        look.shadowStrength = 0.3f;
        break;
    }
    case engine::Weather::Haze:
        look.horizon = (day.horizon + Vector3{0.9f, 0.88f, 0.82f}) * 0.5f;
        look.zenith = (day.zenith + day.horizon) * 0.5f;
        look.cloudCover = 0.15f;
        // At 250 metres this hides 1 - exp(-1), about 63 % of the colour, against about 20 % in
        // clear weather.
        look.hazeDensity = 0.004f;
        look.shadowStrength = 0.6f;
        break;
    case engine::Weather::Clear: break;
    }
    // Must follow the switch, because overcast changes the sky's ambient light that this bounce is
    // taken from.
    look.groundAmbient = look.skyAmbient * 0.55f + Vector3{0.05f, 0.06f, 0.02f};
    look.belowHorizon = Vector3{0.45f, 0.5f, 0.42f};
    // Haze takes the final horizon colour, so distant ground fades into the sky behind it.
    look.hazeColor = look.horizon;
    look.sway = std::clamp(environment ? environment->sway : 0.3f, 0.0f, 1.0f);
    // The angle is in degrees: 0 gives (0, 1) and 90 gives (1, 0).
    const float toward = (environment ? environment->swayDirection : 90.0f) * engine::kDegToRad;
    look.swayToward = {std::sin(toward), std::cos(toward)};
    return look;
}
