#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldSet.h"

// A hook on an animation state: entering the state plays `soundClip` on the audio source of the
// animator's own object.
class PlaySoundScript : public engine::StateBehaviour {
public:
    static constexpr std::string_view kTypeName = "PlaySoundScript";
    static void Describe(engine::FieldSet<PlaySoundScript>& fields);

    void OnStateEnter(engine::Animator& animator, int layer) override;

    engine::AudioClipRef soundClip;
};
