#pragma once

namespace soundgen {

// The simplest low-pass and high-pass: enough to colour noise into a bang, a puff or a swish.
class OnePoleFilter {
public:
    enum class Kind { LowPass, HighPass };
    OnePoleFilter(Kind kind, double cutoffHz, int sampleRate);

    void SetCutoff(double cutoffHz);  // for sweeps
    double Process(double input);

private:
    Kind kind_;
    int sampleRate_;
    double coefficient_ = 0;
    double low_ = 0;
};

}  // namespace soundgen
