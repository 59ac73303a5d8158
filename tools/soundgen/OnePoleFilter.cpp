/*
 * Tracks a running low-pass value that moves part of the way towards each input; the high-pass is
 * what remains of the input.
 */
#include "tools/soundgen/OnePoleFilter.h"

#include <cmath>
#include <numbers>

namespace soundgen {

OnePoleFilter::OnePoleFilter(Kind kind, double cutoffHz, int sampleRate) : kind_(kind), sampleRate_(sampleRate) {
    SetCutoff(cutoffHz);
}

// Leaves low_ alone, so a sweep continues without a jump.
void OnePoleFilter::SetCutoff(double cutoffHz) {
    coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate_);
}

double OnePoleFilter::Process(double input) {
    low_ += coefficient_ * (input - low_);
    return kind_ == Kind::LowPass ? low_ : input - low_;
}

}  // namespace soundgen
