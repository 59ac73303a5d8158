#include "game/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"

namespace {

constexpr std::string_view kNoSuchSound = "未找到音乐";

}  // namespace

void Sound::Describe(engine::FieldSet<Sound>& fields) {
    fields.Field("clip", &Sound::clip)
        .Field("volume", &Sound::volume)
        .Field("pitch", &Sound::pitch)
        .Field("name", &Sound::name)
        .Field("loop", &Sound::loop)
        .Field("priority", &Sound::priority);
}

void AudioManager::Describe(engine::FieldSet<AudioManager>& fields) { fields.Field("sounds", &AudioManager::sounds); }

// Settings are copied to the sources once, here; nothing in this class copies them again if a
// record changes later. The loop takes records by reference so that the new handle lands in
// `sounds` itself.
void AudioManager::Awake() {
    for (Sound& sound : sounds) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->clip = sound.clip;
        source->volume = sound.volume;
        source->pitch = sound.pitch;
        source->loop = sound.loop;
        source->priority = sound.priority;
        sound.source = source;
    }
}

void AudioManager::Play(const std::string& name) {
    Sound* sound = FindSound(name);
    if (!sound) return;
    engine::AudioSource* source = sound->source.Get();
    if (!source) {
        engine::Log::Warning("the audio source of sound \"" + name + "\" is gone; it stays silent");
        return;
    }
    source->Play();
    // Reached only after the source was told to play, so unknown names and lost sources leave no
    // trace entry.
    engine::TraceSink::Write("sound", name);
}

void AudioManager::Stop(const std::string& name) {
    Sound* sound = FindSound(name);
    if (!sound) return;
    if (engine::AudioSource* source = sound->source.Get()) source->Stop();
}

// The menu's player holds the screens' sounds and a mode's player its shots, so the first
// player that holds the name plays it; with none holding it the first says it is missing.
void AudioManager::PlayIfPresent(const std::string& name) {
    const std::vector<AudioManager*> players = engine::FindObjectsOfType<AudioManager>();
    for (AudioManager* player : players)
        if (player->Holds(name)) return player->Play(name);
    if (!players.empty()) players.front()->Play(name);
}

bool AudioManager::Holds(const std::string& name) const {
    for (const Sound& sound : sounds)
        if (sound.name == name) return true;
    return false;
}

Sound* AudioManager::FindSound(const std::string& name) {
    // The first record of a name wins; later ones of the same name are never reached.
    for (Sound& sound : sounds)
        if (sound.name == name) return &sound;
    engine::Log::Info(kNoSuchSound);
    return nullptr;
}
