#include "sdk/haptics/Haptics.h"

#include "engine/system/RunState.h"
#include "engine/system/TraceSink.h"

namespace sdk {

namespace {

bool& Enabled() {
    static bool enabled = true;
    return enabled;
}

const engine::RunState::Registration hapticsRunState("sdk::Haptics", [] { Enabled() = true; });

}  // namespace

void Haptics::Trigger(HapticKind kind) {
    if (!Enabled()) return;
    if (kind == HapticKind::Selection) engine::TraceSink::Write("haptic", "selection");
}

void Haptics::SetEnabled(bool enabled) { Enabled() = enabled; }

bool Haptics::IsEnabled() { return Enabled(); }

}  // namespace sdk
