/*
 * Describes a sphere by a local centre and a radius, from which the overrides answer sweeps and
 * ray casts in world space.
 */
#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "SphereCollider";
    static void Describe(FieldSet<SphereCollider>& fields);

    ColliderShape WorldShape() const override;
    std::optional<float> IntersectRay(const Ray& ray) const override;
    bool TouchesSweptSphere(Vector3 from, Vector3 to, float radius) const override;

    Vector3 WorldCenter() const;
    float WorldRadius() const;  // radius times the largest axis of the object's scale

    // In the object's local space, so the offset turns and scales with the object.
    Vector3 center;
    float radius = 0.5f;
};

}  // namespace engine
