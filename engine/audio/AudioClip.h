#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Sound data from content (content/sounds/<name>.wav: PCM, 8 or 16 bit, mono or stereo).
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }  // interleaved

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

// A reference to a content clip, as a component field holds it.
class AudioClipRef {
public:
    AudioClipRef() = default;
    explicit AudioClipRef(const AudioClip* target) : target_(target) {}
    const AudioClip* Get() const { return target_; }
    const AudioClip* operator->() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }
    friend bool operator==(AudioClipRef, AudioClipRef) = default;

private:
    const AudioClip* target_ = nullptr;  // clips live as long as the content library
};

}  // namespace engine
