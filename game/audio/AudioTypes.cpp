#include "game/audio/AudioTypes.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/content/ComponentType.h"
#include "game/audio/AudioManager.h"
#include "game/audio/PlaySoundScript.h"

void RegisterAudioTypes() {
    engine::TypeRegistry::Register<AudioManager>();
    engine::StateBehaviourRegistry::Register<PlaySoundScript>();
}
