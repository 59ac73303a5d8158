#pragma once

#include <array>

// Watches the first seconds of a played run and, when the profile holds no quality yet, chooses
// it from the median frame time: the first frames (loading, the first upload of each picture)
// are let pass, the next ones counted.
class QualityChooser {
public:
    void Frame(double milliseconds);

    static constexpr int kFramesLetPass = 30;
    static constexpr int kFramesCounted = 120;

private:
    std::array<double, kFramesCounted> counted_{};
    int seen_ = 0;
};
