#include "sdk/haptics/Haptics.h"

#include "engine/system/TraceSink.h"

namespace sdk {

void Haptics::Trigger(HapticKind kind) {
    if (kind == HapticKind::Selection) engine::TraceSink::Write("haptic", "selection");
}

}  // namespace sdk
