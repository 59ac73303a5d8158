#include "sdk/core/ServicePump.h"

#include "sdk/core/HandOver.h"
#include "sdk/core/ServiceThread.h"

namespace sdk {

void ServicePump::EnsureRunning() {
    if (!engine::World::HasCurrent()) return;
    engine::World& world = engine::World::Current();
    world.Get<ServicePump>();
    // Requests made before the first pumped frame count from now, not from when the run began.
    ServiceClock::AdvanceTo(world.time().unscaledTime);
}

void ServicePump::BeginFrame() {
    ServiceClock::AdvanceTo(engine::World::Current().time().unscaledTime);
    HandOver::Drain();
}

}  // namespace sdk
