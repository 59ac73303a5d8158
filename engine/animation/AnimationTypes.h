#pragma once

namespace engine {

// Makes the animation components known to content.
void RegisterAnimationTypes();

}  // namespace engine
