#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: `center` and `size` in the object's local space, turned and scaled with it.
class BoxCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    static void Describe(FieldSet<BoxCollider>& fields);

    ColliderShape WorldShape() const override;
    std::optional<float> IntersectRay(const Ray& ray) const override;
    bool TouchesSweptSphere(Vector3 from, Vector3 to, float radius) const override;

    Vector3 center;
    Vector3 size = Vector3::One();
};

}  // namespace engine
