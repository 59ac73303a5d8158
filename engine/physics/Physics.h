#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/physics/Ray.h"

namespace engine {

// Ray casts against the enabled colliders of active objects in the loaded scenes. The direction
// need not be of unit length; a collider that holds the ray's origin is not hit.
class Physics {
public:
    // The nearest hit within `maxDistance` on one of `layers` (layer names; empty = every layer).
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             std::initializer_list<std::string_view> layers);
};

}  // namespace engine
