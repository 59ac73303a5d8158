#pragma once

#include "engine/core/World.h"

namespace sdk {

// At the start of every frame: moves the service clock to the frame's unscaled time and hands
// the notifications due by then over to the main thread.
class ServicePump : public engine::WorldSystem {
public:
    // Components that talk to a service make sure the current world pumps.
    static void EnsureRunning();

    void BeginFrame() override;
};

}  // namespace sdk
