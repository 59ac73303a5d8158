#pragma once

#include <string_view>

namespace engine {

class Component;

// Logs the exception being handled as one that escaped `hookName` of `component`.
void LogHookError(const Component& component, std::string_view hookName);

// Calls one hook of a component. An exception that escapes it is logged with the hook, the
// component's type and its object, and the caller goes on with the frame: one faulty component
// must not stop the others, as a failed routine does not.
template <class Call>
void CallHook(Component& component, std::string_view hookName, Call&& call) {
    try {
        call();
    } catch (...) {
        LogHookError(component, hookName);
    }
}

}  // namespace engine
