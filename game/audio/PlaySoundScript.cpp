/*
 * Plays a clip on state entry through the AudioSource found beside the animator, or logs a warning
 * with the object's path when there is none.
 */
#include "game/audio/PlaySoundScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

void PlaySoundScript::Describe(engine::FieldSet<PlaySoundScript>& fields) {
    fields.Field("soundClip", &PlaySoundScript::soundClip);
}

void PlaySoundScript::OnStateEnter(engine::Animator& animator, int) {
    auto* source = animator.gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning("\"" + animator.gameObject().Path() +
                             "\" has no AudioSource for the sound of its animation state");
        return;
    }
    // Replaces whatever clip the source held, and the new one stays assigned afterwards.
    source->clip = soundClip;
    source->Play();
}
