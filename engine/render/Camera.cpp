/*
 * Tracks the enabled cameras of each world and converts between screen pixels and world space.
 * OnEnable and OnDisable keep the list that main and allCameras read. Both conversions derive the
 * same half extents of the view at depth 1, so a change to one has to be made in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The enabled cameras of a world, in the order they were enabled.
class CameraList : public WorldSystem {
public:
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& EnabledCameras() { return World::Current().Get<CameraList>().cameras; }

// The part of the screen a camera draws into, in pixels.
struct PixelRect {
    float x, y, width, height;
};

// On a 1920 by 1080 screen, the viewport {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
PixelRect PixelRectOf(const Rect& viewport) {
    const Vector2 screen = World::Current().screenSize;
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

}  // namespace

void Camera::Describe(FieldSet<Camera>& fields) {
    fields.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const PixelRect pixels = PixelRectOf(viewport);
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * pixels.width / pixels.height;
    // Maps the camera's own rectangle to -1 to 1: with x = 960 and width 960, pixel 1440 gives 0
    // and pixel 1920 gives 1.
    const float across = (screenPoint.x - pixels.x) / pixels.width * 2 - 1;
    const float up = (screenPoint.y - pixels.y) / pixels.height * 2 - 1;
    // A point on the plane at depth 1; the z of screenPoint plays no part.
    const Vector3 local{across * halfWidth, up * halfHeight, 1};
    return {transform().position(), (transform().rotation() * local).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const PixelRect pixels = PixelRectOf(viewport);
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * pixels.width / pixels.height;
    const Vector3 local = transform().rotation().Inverse() * (worldPoint - transform().position());
    // Behind the camera local.z is negative and flips both values, so x and y are meaningful only
    // when the returned z is positive.
    const float across = local.x / (local.z * halfWidth);
    const float up = local.y / (local.z * halfHeight);
    return {pixels.x + (across + 1) * 0.5f * pixels.width, pixels.y + (up + 1) * 0.5f * pixels.height, local.z};
}

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, because main depends on the enabling order of the list itself. Depths 1, 0, 1
    // come out as the second camera, then the first, then the third.
    std::vector<Camera*> sorted = EnabledCameras();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

}  // namespace engine
