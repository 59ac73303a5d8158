/*
 * Turns the local center and size into an oriented world box and answers ray and sweep queries
 * against it. The box is worked out anew for each query, so a moved object needs no update call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::Describe(FieldSet<BoxCollider>& fields) {
    fields.Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &Collider::isTrigger);
}

ColliderShape BoxCollider::WorldShape() const {
    const Vector3 scaled = Vector3::Scale(size, transform().lossyScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // A mirrored object has negative scale, but half extents must not be negative: size 2 under
    // scale -3 gives -6, then 3.
    shape.box = {transform().TransformPoint(center), transform().rotation(),
                 Vector3{std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)} * 0.5f};
    return shape;
}

std::optional<float> BoxCollider::IntersectRay(const Ray& ray) const { return shapes::RayBox(ray, WorldShape().box); }

bool BoxCollider::TouchesSweptSphere(Vector3 from, Vector3 to, float radius) const {
    return shapes::SweptSphereTouchesBox(from, to, radius, WorldShape().box);
}

}  // namespace engine
