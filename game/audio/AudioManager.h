#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// One named sound effect, authored in the scene.
struct Sound {
    engine::AudioClipRef clip;
    float volume = 0.75f;
    float pitch = 1;
    std::string name;
    bool loop = false;
    int priority = 128;
    engine::Handle<engine::AudioSource> source;  // made when the player is created

    static void Describe(engine::FieldSet<Sound>& fields);
};

// A scene's named sound player. Callers look the players up at the moment of playing
// (PlayIfPresent) and play nothing when there is none. The name of every effect started goes to
// the installed trace sink as "sound".
class AudioManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static void Describe(engine::FieldSet<AudioManager>& fields);

    void Play(const std::string& name);
    void Stop(const std::string& name);

    // Plays `name` on the first player of the loaded scenes that holds it (the menu's screens'
    // sounds, a mode's shots), if there is one.
    static void PlayIfPresent(const std::string& name);
    bool Holds(const std::string& name) const;

    std::vector<Sound> sounds;

protected:
    void Awake() override;

private:
    Sound* FindSound(const std::string& name);
};
