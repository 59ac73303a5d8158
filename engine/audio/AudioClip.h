#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/FieldTraits.h"

namespace engine {

class ContentLibrary;

// Sound data from content (content/sounds/<name>.wav: PCM, 8 or 16 bit, mono or stereo).
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }  // interleaved

    // content/sounds/<name>.wav through the library, read once.
    static const AudioClip* Find(const std::string& name, ContentLibrary& library, std::string& error);
    static std::string FileOf(const std::string& name) { return "sounds/" + name + ".wav"; }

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

// In content a clip is named: "clip": "aim" reads content/sounds/aim.wav.
template <>
struct FieldTraits<AudioClipRef> {
    static std::string Read(const nlohmann::json& j, AudioClipRef& out, LoadContext& context);
    static void Copy(const AudioClipRef& from, AudioClipRef& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const AudioClipRef& v);
    static std::string Set(AudioClipRef&, const InspectValue&) { return "clips are not set by scripts"; }
};

}  // namespace engine
