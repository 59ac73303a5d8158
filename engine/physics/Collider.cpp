/*
 * Enters a collider in the current world's PhysicsWorld on enable and takes it out on disable.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { World::Current().Get<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { World::Current().Get<PhysicsWorld>().Remove(*this); }

}  // namespace engine
