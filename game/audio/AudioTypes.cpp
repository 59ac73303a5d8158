/*
 * Makes the audio classes known to the engine in one call. The components, from the sound player
 * to the popup sound, go to the type registry, and AudioControl adds its inspectables at the end.
 */
#include "game/audio/AudioTypes.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/content/ComponentType.h"
#include "game/audio/AudioControl.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPve.h"
#include "game/audio/AudioPvp.h"
#include "game/audio/ButtonClickSound.h"
#include "game/audio/PlaySoundScript.h"
#include "game/audio/PopupSound.h"

void RegisterAudioTypes() {
    engine::TypeRegistry::Register<AudioManager>();
    // This one derives from StateBehaviour and not from Component, so it belongs in the registry
    // for animation states.
    engine::StateBehaviourRegistry::Register<PlaySoundScript>();
    engine::TypeRegistry::Register<AudioControl>();
    engine::TypeRegistry::Register<AudioPve>();
    engine::TypeRegistry::Register<AudioPvp>();
    engine::TypeRegistry::Register<ButtonClickSound>();
    engine::TypeRegistry::Register<PopupSound>();
    AudioControl::RegisterInspectables();
}
