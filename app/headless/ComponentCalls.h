#pragma once

#include <string>

#include "app/headless/ScriptCommand.h"

namespace engine {
class World;
}

// The runner's `call`: a bindable operation of a component type (the operations its content
// description names), with no value or one. Without a path it goes to the first active
// component of the type in the loaded scenes, in load order then hierarchy order.
class ComponentCalls {
public:
    // The reason it could not be called (no such component or operation, values that do not
    // fit), empty when it was.
    static std::string Call(const engine::World& world, const script::Call& call);
};
