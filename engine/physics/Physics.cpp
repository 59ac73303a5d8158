/*
 * Hands a static ray cast on to the PhysicsWorld of the current world, passing the layer names as
 * a view.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           std::initializer_list<std::string_view> layers) {
    return World::Current().Get<PhysicsWorld>().Raycast(ray, maxDistance, {layers.begin(), layers.size()});
}

}  // namespace engine
