/*
 * Holds the mix as doubles, then scales it, fades its end and converts it to 16-bit samples.
 */
#include "tools/soundgen/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

SoundBuffer::SoundBuffer(double seconds) : samples_(IndexOf(seconds), 0.0) {}

std::size_t SoundBuffer::IndexOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

void SoundBuffer::Normalise(double peak) {
    double loudest = 0;
    for (const double sample : samples_) loudest = std::max(loudest, std::fabs(sample));
    // Silence stays as it is, which also avoids dividing by zero.
    if (loudest == 0) return;
    for (double& sample : samples_) sample *= peak / loudest;
}

// Works back from the end: the last sample becomes exactly 0, and 0.02 s covers 441 samples. A
// sound shorter than the fade is faded over its whole length.
void SoundBuffer::FadeOut(double seconds) {
    const std::size_t length = std::min(IndexOf(seconds), samples_.size());
    for (std::size_t i = 0; i < length; ++i)
        samples_[samples_.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(length);
}

std::vector<std::int16_t> SoundBuffer::ToPcm16() const {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples_.size());
    // Clamping first keeps the rounded value within -32767 to 32767, so the cast cannot overflow.
    for (const double sample : samples_)
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0)));
    return pcm;
}

}  // namespace soundgen
