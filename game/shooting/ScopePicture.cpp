#include "game/shooting/ScopePicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

float ScopePicture::FieldOfView(const engine::Camera& scope, const engine::Camera* eye) {
    // Zooming the eye in on the lens magnifies the lens's picture by as much.
    float zoom = 1;
    if (eye && eye->fieldOfView > 0) zoom = std::min(1.0f, eye->fieldOfView / kEyeRestFieldOfView);
    return scope.fieldOfView * zoom;
}

float ScopePicture::Radius(engine::Vector2 screenSize) {
    return kRadiusOfShortSide * std::min(screenSize.x, screenSize.y);
}

float ScopePicture::PixelsPerRadian(float fieldOfView, engine::Vector2 screenSize) {
    // The picture's vertical field of view spans the circle's diameter.
    return Radius(screenSize) / std::tan(fieldOfView * 0.5f * engine::kDegToRad);
}
