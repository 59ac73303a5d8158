/*
 * Places a sphere in the world from its object's transform and passes it to the shape queries.
 * Centre and radius are worked out on each call, so a moved or scaled object needs no update step.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::Describe(FieldSet<SphereCollider>& fields) {
    fields.Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius)
        .Field("isTrigger", &Collider::isTrigger);
}

Vector3 SphereCollider::WorldCenter() const { return transform().TransformPoint(center); }

// The absolute values keep a mirrored axis from giving a negative size: radius 0.5 under scale (1,
// -3, 2) becomes 1.5.
float SphereCollider::WorldRadius() const {
    const Vector3 scale = transform().lossyScale();
    return radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

ColliderShape SphereCollider::WorldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.sphere = {WorldCenter(), WorldRadius()};
    return shape;
}

std::optional<float> SphereCollider::IntersectRay(const Ray& ray) const {
    return shapes::RaySphere(ray, {WorldCenter(), WorldRadius()});
}

bool SphereCollider::TouchesSweptSphere(Vector3 from, Vector3 to, float sweptRadius) const {
    return shapes::SweptSphereTouchesSphere(from, to, sweptRadius, {WorldCenter(), WorldRadius()});
}

}  // namespace engine
