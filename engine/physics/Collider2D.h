#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D collider: a shape in the world x-y plane (depth ignored). 2D colliders touch only other
// 2D colliders; contacts begin where one side has a Rigidbody2D.
class Collider2D : public Component {
public:
    virtual bool Overlaps(const Collider2D& other) const = 0;
    virtual Vector2 WorldCenter() const = 0;
    virtual float WorldRadius() const = 0;  // every 2D shape is a circle for now

    Vector2 offset;
    bool isTrigger = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
