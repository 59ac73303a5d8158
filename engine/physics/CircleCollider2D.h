#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    static constexpr std::string_view kTypeName = "CircleCollider2D";
    static void Describe(FieldSet<CircleCollider2D>& fields);

    bool Overlaps(const Collider2D& other) const override;  // circles touch when their centres are within the sum of the radii
    Vector2 WorldCenter() const override;
    float WorldRadius() const override;  // radius times the larger of the object's x and y scale

    float radius = 0.5f;
};

}  // namespace engine
