#include "sdk/core/ServicePump.h"

#include "sdk/core/HandOver.h"
#include "sdk/core/ServiceThread.h"

namespace sdk {

void ServicePump::EnsureRunning() {
    if (engine::World::HasCurrent()) engine::World::Current().Get<ServicePump>();
}

void ServicePump::BeginFrame() {
    ServiceClock::AdvanceTo(engine::World::Current().time().unscaledTime);
    HandOver::Drain();
}

}  // namespace sdk
