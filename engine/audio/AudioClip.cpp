/*
 * Holds decoded samples, works out their playing time and loads clips by name through the content
 * library.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavReader.h"
#include "engine/content/ContentLibrary.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

float AudioClip::length() const {
    if (sampleRate_ <= 0 || channels_ <= 0) return 0;
    // Whole-number division drops an incomplete last frame. 88200 stereo samples make 44100
    // frames, which last 1 second at 44100 Hz.
    const auto frames = static_cast<double>(samples_.size() / static_cast<std::size_t>(channels_));
    return static_cast<float>(frames / sampleRate_);
}

const AudioClip* AudioClip::Find(const std::string& name, ContentLibrary& library, std::string& error) {
    return library.FindAsset<AudioClip>(
        FileOf(name), error, [&](const std::string& file, std::string& fault) -> std::unique_ptr<AudioClip> {
            const auto bytes = ContentLibrary::ReadContentFile(file, fault);
            if (!bytes) return nullptr;
            auto clip = WavReader::Read(name, *bytes, fault);
            // Only the reader's fault gets the file name added here; a failure to read the bytes
            // is passed on as it came.
            if (!clip) fault = file + ": " + fault;
            return clip;
        });
}

}  // namespace engine
