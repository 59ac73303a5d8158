/*
 * Carries a ray and its hit; GetPoint measures in world units only while the direction has unit
 * length.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace engine
