#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// A camera: a perspective view from its object along +z. The front end draws the world from
// the enabled cameras in order of depth; the last one drawn is the player's view.
class Camera : public Component {
public:
    static constexpr std::string_view kTypeName = "Camera";
    static void Describe(FieldSet<Camera>& fields);

    // Rays: a screen point in pixels (origin bottom left) of the world's screen size.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;  // z is the depth in front of the camera

    // The first enabled camera of an active object tagged "MainCamera", if any.
    static Camera* main();
    // Every enabled camera of an active object in the loaded scenes, by depth then by the order
    // they were enabled in (load order, then hierarchy order, for the cameras of a scene).
    static std::vector<Camera*> allCameras();

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Rect viewport{0, 0, 1, 1};  // normalised part of the screen it draws into; rays use it too

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
