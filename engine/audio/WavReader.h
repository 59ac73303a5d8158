#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF WAVE data: uncompressed PCM, 8 or 16 bit, mono or stereo. Anything else, or a file
// that is cut short, gives nothing and an error that says what is wrong.
class WavReader {
public:
    static std::unique_ptr<AudioClip> Read(const std::string& name, std::string_view bytes, std::string& error);
};

}  // namespace engine
