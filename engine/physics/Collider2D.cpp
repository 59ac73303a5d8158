/*
 * Enters a 2D collider in the current world's PhysicsWorld on enable and takes it out on disable.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider2D::OnEnable() { World::Current().Get<PhysicsWorld>().Add(*this); }
void Collider2D::OnDisable() { World::Current().Get<PhysicsWorld>().Remove(*this); }

}  // namespace engine
