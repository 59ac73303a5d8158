#pragma once

#include <map>
#include <string>
#include <vector>

namespace sdk {

struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> parameters;

    bool operator==(const AttributionEvent&) const = default;
};

// Stand-in for the attribution service: every event is appended as one JSON line to
// "attribution-events.jsonl" in the application data directory and kept in memory.
// Safe to call from any thread (the ads SDK reports on its own).
class Attribution {
public:
    // Start-up: reads {"appId": "...", "devKey": "..."} from the settings file the app names.
    // Without usable settings it warns and still records events, with an empty app id.
    static void Configure(const std::string& settingsPath);

    // Reporting
    static void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

    // What was reported since start-up or the last clear, oldest first (tests, the runner's trace).
    static std::vector<AttributionEvent> Events();
    static void ClearEvents();
};

}  // namespace sdk
