/*
 * Pins down the resampler's output sample by sample for small inputs, then its refusals and its
 * pitch limits. Samples are interleaved, so a frame is one sample per channel. Unusable input
 * gives an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "app/audio/PcmResampler.h"

namespace {

using Samples = std::vector<std::int16_t>;

TEST(PcmResampler, ConvertsRateChannelsAndPitch) {
    struct Case {
        const char* what;
        Samples in;
        int channels, rate;
        float pitch;
        int outRate, outChannels;
        Samples expected;
    };
    // The read position moves by pitch * rate / outRate frames per output frame, up to and
    // including the last input frame. Pitch 2 at equal rates reads frames 0, 2 and 4. Rate 50 into
    // 100 steps by 0.5, so halfway between 0 and 100 it gives 50.
    const Case cases[] = {
        {"mono to stereo at the same rate", {100, -200, 300}, 1, 44100, 1, 44100, 2, {100, 100, -200, -200, 300, 300}},
        {"stereo keeps its sides", {1, 2, 3, 4}, 2, 44100, 1, 44100, 2, {1, 2, 3, 4}},
        {"pitch 2 plays every other frame", {0, 10, 20, 30, 40}, 1, 100, 2, 100, 1, {0, 20, 40}},
        {"twice the rate fills in the middle", {0, 100, 200}, 1, 50, 1, 100, 1, {0, 50, 100, 150, 200}},
        {"half pitch is twice as long", {0, 100}, 1, 100, 0.5f, 100, 1, {0, 50, 100}},
        {"stereo to one speaker takes the left", {5, 9, 7, 11}, 2, 100, 1, 100, 1, {5, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PcmResampler::Convert(c.in, c.channels, c.rate, c.pitch, c.outRate, c.outChannels), c.expected) << c.what;
}

TEST(PcmResampler, RefusesWhatIsNotSound) {
    const Samples some{1, 2, 3, 4};
    EXPECT_TRUE(PcmResampler::Convert({}, 1, 44100, 1, 44100, 2).empty()) << "no samples";
    EXPECT_TRUE(PcmResampler::Convert({1, 2, 3}, 2, 44100, 1, 44100, 2).empty()) << "half a frame";
    EXPECT_TRUE(PcmResampler::Convert(some, 0, 44100, 1, 44100, 2).empty()) << "no channels";
    EXPECT_TRUE(PcmResampler::Convert(some, 1, 0, 1, 44100, 2).empty()) << "no rate";
    EXPECT_TRUE(PcmResampler::Convert(some, 1, 44100, 0, 44100, 2).empty()) << "pitch 0";
    // NaN fails ordered comparisons, so a check for pitch <= 0 alone would let it through.
    EXPECT_TRUE(PcmResampler::Convert(some, 1, 44100, std::numeric_limits<float>::quiet_NaN(), 44100, 2).empty()) << "pitch not a number";
}

TEST(PcmResampler, AnExtremePitchIsHeldToItsLimit) {
    const Samples second(44100, 1000);
    // Without the limit, 0.0001 would ask for about 441 million samples. Ending on the last input
    // frame makes the count about 44099 / pitch + 1, so the slow case strays further from 44100 /
    // pitch and has the wider tolerance.
    const auto slowest = PcmResampler::Convert(second, 1, 44100, 0.0001f, 44100, 1);
    EXPECT_NEAR(static_cast<double>(slowest.size()), 44100 / PcmResampler::kMinPitch, 10);
    const auto fastest = PcmResampler::Convert(second, 1, 44100, 1000, 44100, 1);
    EXPECT_NEAR(static_cast<double>(fastest.size()), 44100 / PcmResampler::kMaxPitch, 2);
}

}  // namespace
