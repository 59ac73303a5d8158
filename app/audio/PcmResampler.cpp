/*
 * Walks over the output frames and blends, for each, the two input frames around its position.
 * Everything follows from step, the number of input frames that one output frame advances.
 */
#include "app/audio/PcmResampler.h"

#include <algorithm>
#include <cmath>

std::vector<std::int16_t> PcmResampler::Convert(const std::vector<std::int16_t>& samples, int channels, int sampleRate,
                                                float pitch, int outputRate, int outputChannels) {
    if (channels <= 0 || sampleRate <= 0 || outputRate <= 0 || outputChannels <= 0 || !(pitch > 0)) return {};
    const auto inChannels = static_cast<std::size_t>(channels);
    if (samples.empty() || samples.size() % inChannels != 0) return {};
    const std::size_t inFrames = samples.size() / inChannels;
    // 22050 Hz at pitch 1 into 44100 Hz gives a step of 0.5; pitch 2 makes it 1.
    const double step = static_cast<double>(sampleRate) * std::clamp(pitch, kMinPitch, kMaxPitch) / outputRate;
    // The last position never passes the last input frame: 4 frames at step 0.5 give floor(3 /
    // 0.5) + 1 = 7, at positions 0 to 3.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
    const auto outChannels = static_cast<std::size_t>(outputChannels);
    std::vector<std::int16_t> out(outFrames * outChannels);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto before = std::min(static_cast<std::size_t>(at), inFrames - 1);
        // On the last frame both indices are equal, so the blend adds nothing.
        const std::size_t after = std::min(before + 1, inFrames - 1);
        const double blend = at - static_cast<double>(before);
        for (std::size_t c = 0; c < outChannels; ++c) {
            // A mono clip feeds every speaker; a wider one gives its first channels.
            const std::size_t source = std::min(c, inChannels - 1);
            const double a = samples[before * inChannels + source];
            const double b = samples[after * inChannels + source];
            // The result lies between two 16-bit samples, so the cast cannot overflow.
            out[frame * outChannels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * blend));
        }
    }
    return out;
}
