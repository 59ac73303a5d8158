#pragma once

namespace engine {

// Makes the physics components known to content files.
void RegisterPhysicsTypes();

}  // namespace engine
