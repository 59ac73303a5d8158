/*
 * Tests 2D colliders as circles in the world x-y plane, with centre and radius taken from the
 * transform at each call.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CircleCollider2D::Describe(FieldSet<CircleCollider2D>& fields) {
    fields.Field("radius", &CircleCollider2D::radius)
        .Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger);
}

bool CircleCollider2D::Overlaps(const Collider2D& other) const {
    const Vector2 apart = other.WorldCenter() - WorldCenter();
    const float reach = WorldRadius() + other.WorldRadius();
    // Comparing squares avoids a root, and equality counts as touching: centres (3, 4) apart with
    // radii 2 and 3 give 25 <= 25.
    return apart.x * apart.x + apart.y * apart.y <= reach * reach;
}

Vector2 CircleCollider2D::WorldCenter() const {
    const Vector3 center = transform().TransformPoint({offset.x, offset.y, 0});
    return {center.x, center.y};
}

float CircleCollider2D::WorldRadius() const {
    const Vector3 scale = transform().lossyScale();
    // Uneven scale still gives a circle: radius 0.5 under scale (2, -3) becomes 1.5.
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace engine
