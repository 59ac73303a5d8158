#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// Marks an object whose colliders move: its 3D colliders are swept between physics steps and
// report trigger contacts with every other collider when they begin. Kinematic: scripts move it.
class Rigidbody : public Component {
public:
    static constexpr std::string_view kTypeName = "Rigidbody";
    static void Describe(FieldSet<Rigidbody>&) {}
};

// The same for 2D colliders.
class Rigidbody2D : public Component {
public:
    static constexpr std::string_view kTypeName = "Rigidbody2D";
    static void Describe(FieldSet<Rigidbody2D>&) {}
};

}  // namespace engine
