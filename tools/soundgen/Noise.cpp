/*
 * Steps a xorshift state and scales its top 24 bits to a sample.
 */
#include "tools/soundgen/Noise.h"

namespace soundgen {

double Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
}

}  // namespace soundgen
