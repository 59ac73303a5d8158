#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

// What the open scope shows: the scope camera's view, narrowed as far as the eye has zoomed in
// on the lens, drawn as a circle in the middle of the screen. The window draws it by these
// measures, and the touch aiming turns the view by what the finger's pixels span of it.
class ScopePicture {
public:
    // The picture's vertical field of view, degrees: the scope camera's, times the eye's zoom
    // (the eye camera's view over its rest view, at most 1). Without an eye, the scope's own.
    static float FieldOfView(const engine::Camera& scope, const engine::Camera* eye);

    // The circle on a screen of that size: its radius, and the pixels of picture that one radian
    // spans at its centre for a picture of that field of view.
    static float Radius(engine::Vector2 screenSize);
    static float PixelsPerRadian(float fieldOfView, engine::Vector2 screenSize);

    // Where a world point shows in the picture, in pixels from its centre (the crosshair; x
    // right, y up): the scope camera's own screen point of it, as the picture magnifies it.
    // None for a point behind the camera.
    static std::optional<engine::Vector2> PointInPicture(const engine::Camera& scope, const engine::Camera* eye,
                                                         engine::Vector3 point, engine::Vector2 screenSize);

    static constexpr float kEyeRestFieldOfView = 57;
    static constexpr float kRadiusOfShortSide = 0.47f;
};
