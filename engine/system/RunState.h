#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The run-scoped state of the static stores (profile, tables, wind, bus, ...): each store
// registers one reset under its name, and one call puts every store back as at start-up, for a
// new run or a new test. A store registers from a static object in its own source file:
//     const engine::RunState::Registration registered("Pvp::RoomManager", &ResetWind);
// The registry is built on first use, so the order of static initialisation does not matter.
class RunState {
public:
    using Reset = void (*)();

    // Registering (at start-up). A name registered again keeps its first reset.
    struct Registration {
        Registration(std::string_view name, Reset reset);
    };

    // Resetting, from the main thread: every registered store, in name order.
    static void ResetAll();

    // The registered names, in name order.
    static std::vector<std::string> Names();
};

}  // namespace engine
