#pragma once

#include <functional>
#include <string>
#include <string_view>

// Named UI events and who answers them, for the runner's `send`. It stands in for the UI
// framework's event broadcast until that exists; the broadcast will take over this interface.
class UiEventRegistry {
public:
    using Handler = std::function<void()>;

    // Answering (handlers of one event run in registration order)
    static void Register(std::string event, Handler handler);
    static void Clear();

    // Sending; false when no handler answers the event.
    static bool Send(std::string_view event);
};
