#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/ContentTypes.h"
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

using AudioClipRef = AssetRef<const AudioClip>;

}  // namespace engine
