#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// Marks an object whose colliders move: its 3D colliders are swept between physics steps and
// report trigger contacts with every other collider when they begin. Kinematic: scripts move it.
// A collider belongs to the enabled body on its own object or on its nearest ancestor that has
// one; that object hears the collider's contacts too.
class Rigidbody : public Component {
public:
    static constexpr std::string_view kTypeName = "Rigidbody";
    static void Describe(FieldSet<Rigidbody>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The same for 2D colliders.
class Rigidbody2D : public Component {
public:
    static constexpr std::string_view kTypeName = "Rigidbody2D";
    static void Describe(FieldSet<Rigidbody2D>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
