#pragma once

#include <cstddef>

namespace sdk {

enum class HapticKind { Selection };

// The haptics stand-in: a desktop has no motor, so it counts the ticks it was asked for.
class Haptics {
public:
    static void Trigger(HapticKind kind);
    static std::size_t SelectionCount();
    static void ResetForTests();
};

}  // namespace sdk
