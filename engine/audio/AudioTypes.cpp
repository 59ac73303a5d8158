/*
 * Registers AudioSource with the type registry, so that content can find it under its kTypeName.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentType.h"

namespace engine {

void RegisterAudioTypes() { TypeRegistry::Register<AudioSource>(); }

}  // namespace engine
