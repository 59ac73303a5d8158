/*
 * Plays each audio source on a mixer channel claimed for it, from clips converted to the device's
 * rate and speaker count and cached by clip and pitch. Started fetches the chunk, then the
 * channel, sets the volume and plays; Stopped halts; Update refreshes volumes and halts channels
 * whose source is gone. Index i in channels_ is mixer channel i, so the list and the mixer's
 * channel count have to grow together.
 */
#include "app/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "app/audio/PcmResampler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;

// NaN counts as silence: clamp would let it through, and lround has no usable result for it. A
// volume of 0.5 gives 64 of the mixer's 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        return nullptr;
    }
    int rate = 0, speakers = 0;
    Uint16 format = 0;
    // The device may settle on another rate or speaker count than the one asked for, so clips are
    // converted to what is read back here.
    Mix_QuerySpec(&rate, &format, &speakers);
    if (format != AUDIO_S16SYS) {
        error = "the audio device does not take 16-bit samples";
        Mix_CloseAudio();
        return nullptr;
    }
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(rate, speakers));
}

MixerAudioBackend::MixerAudioBackend(int rate, int channels) : rate_(rate), speakers_(channels) {
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: channels stop before their chunks are freed, and chunks are freed before
    // the mixer closes. The samples belong to the vectors in chunks_, which release them
    // afterwards.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
}

int MixerAudioBackend::FindChannel(const engine::AudioSource& source) const {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].Get() == &source) return static_cast<int>(i);
    return -1;
}

// A source keeps its channel while it lives, even when stopped. A new one takes the first channel
// whose handle is empty; with all 16 held, the mixer is asked for 32 and the source gets channel
// 16.
int MixerAudioBackend::ChannelOf(engine::AudioSource& source) {
    if (const int own = FindChannel(source); own >= 0) return own;
    const auto free = std::find_if(channels_.begin(), channels_.end(), [](const auto& handle) { return !handle; });
    if (free != channels_.end()) {
        *free = &source;
        return static_cast<int>(free - channels_.begin());
    }
    const auto grown = static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size() * 2)));
    const std::size_t channel = channels_.size();
    // The list follows what the mixer granted, which may be less than asked; without a new channel
    // the answer is -1.
    channels_.resize(grown);
    if (channel >= channels_.size()) return -1;
    channels_[channel] = &source;
    return static_cast<int>(channel);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const engine::AudioClip& clip, float pitch) {
    const int hundredths = static_cast<int>(std::lround(pitch * 100));
    // Pitches are keyed in whole hundredths, so 1.004 and 1.0 share entry 100. A failed conversion
    // keeps its entry with a null chunk, so the warning comes once per clip and pitch, not at each
    // start.
    auto [it, added] = chunks_.try_emplace({&clip, hundredths});
    if (!added) return it->second.chunk;
    Chunk& chunk = it->second;
    chunk.samples = PcmResampler::Convert(clip.samples(), clip.channels(), clip.sampleRate(),
                                          static_cast<float>(hundredths) / 100, rate_, speakers_);
    // The chunk reads straight from the vector, so the samples must not be resized while it
    // exists. Map entries stay in place when others are added.
    if (!chunk.samples.empty())
        chunk.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk.samples.data()),
                                        static_cast<Uint32>(chunk.samples.size() * sizeof(std::int16_t)));
    if (!chunk.chunk) engine::Log::Warning("clip \"" + clip.name() + "\" cannot be played");
    return chunk.chunk;
}

void MixerAudioBackend::Started(engine::AudioSource& source) {
    // Written as a negation so that a NaN pitch is turned away too.
    if (!source.clip || !(source.pitch > 0)) return;
    Mix_Chunk* chunk = ChunkFor(*source.clip.Get(), source.pitch);
    // The chunk comes first, so a clip that cannot be played claims no channel.
    const int channel = chunk ? ChannelOf(source) : -1;
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(source.outputVolume()));
    // Playing on the source's own channel cuts off what it played before: a restart.
    if (Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0) < 0)
        engine::Log::Warning("sound of \"" + source.gameObject().name() + "\" cannot be played: " + Mix_GetError());
}

void MixerAudioBackend::Stopped(engine::AudioSource& source) {
    if (const int channel = FindChannel(source); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::Update() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const int channel = static_cast<int>(i);
        // An empty handle on a playing channel means the source went away mid-sound; a loop would
        // otherwise play on.
        if (const engine::AudioSource* source = channels_[i].Get())
            Mix_Volume(channel, MixerVolume(source->outputVolume()));
        else if (Mix_Playing(channel))
            Mix_HaltChannel(channel);
    }
}
