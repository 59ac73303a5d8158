#pragma once

namespace sdk {

enum class HapticKind { Selection };

// The haptics stand-in: a desktop has no motor, so each tick it was asked for becomes one trace
// record ("haptic": "selection") for the installed sink.
class Haptics {
public:
    // Nothing happens while the player has switched vibration off.
    static void Trigger(HapticKind kind);

    // The player's vibration switch; on at the start of every run.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

}  // namespace sdk
