#pragma once

#include <cstdint>
#include <vector>

// Converts a clip's samples to the mixer's format: another rate, another channel count, and a
// pitch that plays it faster and higher (2: an octave up, in half the time), by linear
// interpolation between neighbouring frames.
class PcmResampler {
public:
    // `samples` interleaved with `channels` per frame at `sampleRate`. None (empty) for
    // samples that do not make whole frames, a rate or channel count that is not positive, or a
    // pitch that is not; the pitch is held to [kMinPitch, kMaxPitch].
    static std::vector<std::int16_t> Convert(const std::vector<std::int16_t>& samples, int channels, int sampleRate,
                                             float pitch, int outputRate, int outputChannels);

    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 10.0f;
};
