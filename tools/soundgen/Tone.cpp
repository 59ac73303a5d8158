#include "tools/soundgen/Tone.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// 2^(k/12) for k = 0..11, written out rather than computed by pow.
constexpr double kSemitoneRatios[] = {
    1.0,
    1.0594630943592953,
    1.1224620483093730,
    1.1892071150027210,
    1.2599210498948732,
    1.3348398541700344,
    1.4142135623730951,
    1.4983070768766815,
    1.5874010519681994,
    1.6817928305074290,
    1.7817974362806785,
    1.8877486253633868,
};

}  // namespace

double Tone::Sine(double cycles) {
    // Into [-1/4, 1/4] of a cycle, where sin is odd and its series converges fast.
    double x = cycles - std::floor(cycles + 0.5);  // [-1/2, 1/2)
    if (x > 0.25) x = 0.5 - x;
    else if (x < -0.25) x = -0.5 - x;
    const double a = 2 * std::numbers::pi * x;
    const double a2 = a * a;
    double term = a;
    double sum = a;
    for (int n = 1; n <= 7; ++n) {
        term *= -a2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double Tone::Frequency(int midiNote) {
    const int fromA = midiNote - 69;
    const int octave = fromA >= 0 ? fromA / 12 : -((-fromA + 11) / 12);
    double hz = 440.0 * kSemitoneRatios[fromA - 12 * octave];
    for (int i = 0; i < octave; ++i) hz *= 2;
    for (int i = 0; i > octave; --i) hz /= 2;
    return hz;
}

}  // namespace soundgen
