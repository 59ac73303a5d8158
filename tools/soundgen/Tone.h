#pragma once

namespace soundgen {

// Pitches and waves for the tunes in plain arithmetic, so that they come out the same bytes on
// every machine: a library's sine may differ in its last bits from one system to the next.
class Tone {
public:
    // sin(2π · cycles), to about 1e-9.
    static double Sine(double cycles);
    // Equal temperament from A4 = 440 Hz; `midiNote` 69 is A4, 60 middle C.
    static double Frequency(int midiNote);
};

}  // namespace soundgen
