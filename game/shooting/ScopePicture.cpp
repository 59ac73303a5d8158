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

std::optional<engine::Vector2> ScopePicture::PointInPicture(const engine::Camera& scope, const engine::Camera* eye,
                                                            engine::Vector3 point, engine::Vector2 screenSize) {
    const engine::Vector3 screen = scope.WorldToScreenPoint(point);
    if (!(screen.z > 0)) return std::nullopt;
    // The camera spreads its view over the screen's height; the picture spreads its narrower
    // view over the circle's diameter.
    const float cameraHalfView = std::tan(scope.fieldOfView * 0.5f * engine::kDegToRad);
    const float pictureHalfView = std::tan(FieldOfView(scope, eye) * 0.5f * engine::kDegToRad);
    const float scale = Radius(screenSize) / (screenSize.y * 0.5f) * cameraHalfView / pictureHalfView;
    return engine::Vector2{(screen.x - screenSize.x * 0.5f) * scale, (screen.y - screenSize.y * 0.5f) * scale};
}
