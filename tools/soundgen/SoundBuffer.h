#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// A mono sound being mixed, at the game's rate, as numbers around 0 that end up in [-1, 1].
class SoundBuffer {
public:
    static constexpr int kSampleRate = 22050;

    explicit SoundBuffer(double seconds);

    // Mixing
    std::size_t size() const { return samples_.size(); }
    static std::size_t IndexOf(double seconds);
    static double TimeOf(std::size_t index) { return static_cast<double>(index) / kSampleRate; }
    void Add(std::size_t index, double value) { samples_[index] += value; }

    // Finishing: the loudest sample at `peak`, a short fade so the end does not click.
    void Normalise(double peak);
    void FadeOut(double seconds);
    std::vector<std::int16_t> ToPcm16() const;

private:
    std::vector<double> samples_;
};

}  // namespace soundgen
