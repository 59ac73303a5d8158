#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF WAVE data: uncompressed PCM, 8 or 16 bit, mono or stereo, sampled at kMinSampleRate
// to kMaxSampleRate, up to kMaxSeconds long. Anything else, or a file that is cut short, gives
// nothing and an error that says what is wrong. The bounds keep what a player converts a clip to
// (a device rate, in memory) to a sensible size.
class WavReader {
public:
    static constexpr std::uint32_t kMinSampleRate = 8000;
    static constexpr std::uint32_t kMaxSampleRate = 192000;
    static constexpr std::size_t kMaxSeconds = 600;

    static std::unique_ptr<AudioClip> Read(const std::string& name, std::string_view bytes, std::string& error);
};

}  // namespace engine
