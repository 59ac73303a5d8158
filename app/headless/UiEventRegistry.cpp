/*
 * Maps event names to handlers in one process-wide table and runs them synchronously, inside the
 * call that sends the event.
 */
#include "app/headless/UiEventRegistry.h"

#include <map>
#include <vector>

namespace {

// Built on first call, so a registration made during static initialization finds a live map. The
// transparent comparator lets a string_view be looked up without making a string.
std::map<std::string, std::vector<UiEventRegistry::Handler>, std::less<>>& Handlers() {
    static std::map<std::string, std::vector<UiEventRegistry::Handler>, std::less<>> handlers;
    return handlers;
}

}  // namespace

void UiEventRegistry::Register(std::string event, Handler handler) {
    Handlers()[std::move(event)].push_back(std::move(handler));
}

void UiEventRegistry::Clear() { Handlers().clear(); }

bool UiEventRegistry::Send(std::string_view event) {
    const auto it = Handlers().find(event);
    if (it == Handlers().end() || it->second.empty()) return false;
    // A copy, so a handler may register more without invalidating the loop.
    const std::vector<Handler> handlers = it->second;
    for (const Handler& handler : handlers) handler();
    return true;
}
