#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// The primitive shapes of the 3D colliders, placed in the world.
struct SphereShape {
    Vector3 center;
    float radius = 0;
};

struct BoxShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
};

struct ColliderShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    SphereShape sphere;  // when kind is Sphere
    BoxShape box;        // when kind is Box
    Vector3 Center() const { return kind == Kind::Sphere ? sphere.center : box.center; }
};

// Exact tests between those shapes. Touching counts as meeting. A ray that starts inside a
// shape does not hit it, as in the engines the game was written for.
namespace shapes {

// Distance along `ray` (unit direction) to where it enters the shape.
std::optional<float> RaySphere(const Ray& ray, const SphereShape& sphere);
std::optional<float> RayBox(const Ray& ray, const BoxShape& box);

// Whether a sphere of `radius` moving from `from` to `to` meets the shape on the way.
bool SweptSphereTouchesSphere(Vector3 from, Vector3 to, float radius, const SphereShape& sphere);
bool SweptSphereTouchesBox(Vector3 from, Vector3 to, float radius, const BoxShape& box);
// Whether `moving`, carried by `motion` to where it is now, met `still` on the way.
bool SweptBoxTouchesBox(const BoxShape& moving, Vector3 motion, const BoxShape& still);
bool SweptTouch(const ColliderShape& moving, Vector3 motion, const ColliderShape& still);

}  // namespace shapes
}  // namespace engine
