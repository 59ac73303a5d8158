#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// A RIFF WAVE file of 16-bit mono PCM, as the engine reads it.
class WavWriter {
public:
    static std::string Bytes(const std::vector<std::int16_t>& samples, int sampleRate);
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace soundgen
