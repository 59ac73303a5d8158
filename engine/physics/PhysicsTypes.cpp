/*
 * Registers the collider and body components with TypeRegistry, one call per class, so a new
 * physics component needs its own line here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/ComponentType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<CircleCollider2D>();
    TypeRegistry::Register<Rigidbody>();
    TypeRegistry::Register<Rigidbody2D>();
}

}  // namespace engine
