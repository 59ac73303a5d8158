#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}

// What the player's rifle shows through its scope this frame: none unless it aims with the
// scope open (past the first 70 % of the raise) and has a scope camera.
struct ScopeSight {
    engine::Camera* camera;
    const engine::Transform* rifle;  // what the scope camera does not see
    engine::Color tint;      // the scope material's colour: white without a material
    engine::Vector2 sway;    // the rifle's weapon-sway offset from its rest, in its own units
    float fieldOfView;       // of the picture: the scope camera's, narrowed as far as the eye has zoomed in on the lens

    static std::optional<ScopeSight> Current();
    // The scope camera of the scene's rifle, open or not: it draws only inside the scope.
    static const engine::Camera* RifleScopeCamera();
};
