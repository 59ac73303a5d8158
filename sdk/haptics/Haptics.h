#pragma once

namespace sdk {

enum class HapticKind { Selection };

// The haptics stand-in: a desktop has no motor, so each tick it was asked for becomes one trace
// record ("haptic": "selection") for the installed sink.
class Haptics {
public:
    static void Trigger(HapticKind kind);
};

}  // namespace sdk
