/*
 * Hands Animator to the type registry, the one component registered here.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentType.h"

namespace engine {

void RegisterAnimationTypes() { TypeRegistry::Register<Animator>(); }

}  // namespace engine
