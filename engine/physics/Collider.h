#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

// A 3D collider: a shape in world space on its object's layer and with its object's tag.
// Colliders take part in ray casts and in trigger contacts with moving bodies (Rigidbody) while
// they are enabled on an active object.
class Collider : public Component {
public:
    // The shape where it stands now, with its object's world position, rotation and scale.
    virtual ColliderShape WorldShape() const = 0;
    // Distance along `ray` to the first point of the shape, if the ray meets it at all (a ray
    // that starts inside the shape does not).
    virtual std::optional<float> IntersectRay(const Ray& ray) const = 0;
    // Whether a sphere swept from `from` to `to` with `radius` touches the shape.
    virtual bool TouchesSweptSphere(Vector3 from, Vector3 to, float radius) const = 0;

    bool isTrigger = true;  // a contact needs a trigger on at least one side

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
