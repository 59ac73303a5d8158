/*
 * Both body components enter the current world's PhysicsWorld when enabled and leave when
 * disabled, which bounds how long it holds their raw pointers.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() { World::Current().Get<PhysicsWorld>().Add(*this); }
void Rigidbody::OnDisable() { World::Current().Get<PhysicsWorld>().Remove(*this); }

void Rigidbody2D::OnEnable() { World::Current().Get<PhysicsWorld>().Add(*this); }
void Rigidbody2D::OnDisable() { World::Current().Get<PhysicsWorld>().Remove(*this); }

}  // namespace engine
