/*
 * Holds one set of levels and pushes both group volumes after each change. Setters store before
 * they apply, so a level set while there is no current world is kept for a later ApplyTo.
 */
#include "game/audio/AudioMix.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/system/RunState.h"

namespace {

struct Levels {
    float music = 1;
    float effects = 1;
    bool musicDucked = false;
};

Levels& Current() {
    static Levels levels;
    return levels;
}

void ApplyToCurrentWorld() {
    if (engine::World::HasCurrent()) AudioMix::ApplyTo(engine::World::Current().Get<engine::AudioSystem>());
}

const engine::RunState::Registration audioMixRunState("AudioMix", [] { Current() = Levels{}; });

}  // namespace

void AudioMix::SetMusicVolume(float volume) {
    Current().music = volume;
    ApplyToCurrentWorld();
}

void AudioMix::SetEffectsVolume(float volume) {
    Current().effects = volume;
    ApplyToCurrentWorld();
}

void AudioMix::SetMusicDucked(bool ducked) {
    Current().musicDucked = ducked;
    ApplyToCurrentWorld();
}

bool AudioMix::IsMusicDucked() { return Current().musicDucked; }

void AudioMix::ApplyTo(engine::AudioSystem& audio) {
    const Levels& levels = Current();
    // Ducking scales the stored volume without overwriting it: music at 0.5 goes out as 0.5 * 0.2
    // = 0.1, and as 0.5 again once unducked.
    audio.SetGroupVolume(kMusicGroup, levels.music * (levels.musicDucked ? kDuckedMusic : 1.0f));
    audio.SetGroupVolume(kEffectsGroup, levels.effects);
}
