#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

struct Mix_Chunk;
namespace engine {
class AudioClip;
}

// The audio sources played through SDL2_mixer: each source has a mixer channel of its own, so
// playing a source again restarts its sound, and sources never cut each other off. Volume and
// loop follow the source; the pitch resamples the clip when it starts.
class MixerAudioBackend : public engine::AudioBackend {
public:
    // Opens the audio device; none, with the reason, when there is no device to be had.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // What the engine's audio system tells
    void Started(engine::AudioSource& source) override;
    void Stopped(engine::AudioSource& source) override;

    // Once a frame: volumes follow their sources, and the sound of a source that is gone stops.
    void Update();

    int channelCount() const { return static_cast<int>(channels_.size()); }

private:
    MixerAudioBackend(int rate, int channels);
    int ChannelOf(engine::AudioSource& source);
    int FindChannel(const engine::AudioSource& source) const;
    Mix_Chunk* ChunkFor(const engine::AudioClip& clip, float pitch);

    struct Chunk {
        std::vector<std::int16_t> samples;  // the chunk plays from these
        Mix_Chunk* chunk = nullptr;
    };

    int rate_;
    int speakers_;
    std::vector<engine::Handle<engine::AudioSource>> channels_;
    std::map<std::pair<const engine::AudioClip*, int>, Chunk> chunks_;  // by clip and pitch in hundredths
};
