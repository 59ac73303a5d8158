#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time. Playing restarts the clip from its start. Playback runs in real
// time times the pitch, whatever the time scale; a source that is not looping stops at the end
// (a source without a clip, or with an empty one, stops as soon as it starts). Only an enabled
// source of an active object plays; disabling one stops it.
class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    static void Describe(FieldSet<AudioSource>& fields);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }  // seconds into the clip
    // What is heard: the source's volume times its mix group's volume.
    float outputVolume() const;

    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int priority = 128;
    bool playOnAwake = false;
    // The player's volume settings act on groups: "effects" (the default) or "music".
    std::string mixGroup = "effects";

    // Called by the audio system every frame with the real frame time.
    void Advance(float realSeconds);

protected:
    void Awake() override;  // plays when playOnAwake is set
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();

    bool playing_ = false;
    float time_ = 0;
};

// Where sound goes: the silent back end only keeps time; the window front end plays it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Started(AudioSource& source) = 0;  // from its start, also when it was playing
    virtual void Stopped(AudioSource& source) = 0;  // by Stop, at the end of its clip, or disabled
};

}  // namespace engine
