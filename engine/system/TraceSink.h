#pragma once

#include <string_view>

namespace engine {

// Where the run's traces go: log lines ("log"), shot bus messages ("bus"), sound effects
// ("sound"), attribution events ("event") and haptic ticks ("haptic"), each one text record of
// its kind. The sources hand every record to the installed sink and keep none themselves, so
// without a sink nothing grows. The headless runner and the tests install one.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    // Called on the thread that made the record, one call at a time.
    virtual void Record(std::string_view kind, std::string_view text) = 0;

    // The installed sink. Installing returns the one it replaces; nullptr removes it.
    static TraceSink* Install(TraceSink* sink);
    // Hands one record to the installed sink; dropped when there is none. Safe from any thread.
    static void Write(std::string_view kind, std::string_view text);
};

}  // namespace engine
