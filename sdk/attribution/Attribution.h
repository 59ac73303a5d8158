#pragma once

#include <map>
#include <string>

namespace sdk {

struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> parameters;

    bool operator==(const AttributionEvent&) const = default;
};

// Stand-in for the attribution service: every event is appended as one JSON line to
// "attribution-events.jsonl" in the application data directory and handed to the installed
// trace sink as "event": its name, then each parameter as KEY=VALUE ("PVPWin3 PVPWin3=3").
// Safe to call from any thread (the ads SDK reports on its own).
class Attribution {
public:
    // Start-up: reads {"appId": "...", "devKey": "..."} from its settings, attribution.json.
    // Without usable settings it warns and still records events, with an empty app id.
    static void Configure();

    // Reporting
    static void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

    // The trace record of an event.
    static std::string TraceText(const AttributionEvent& event);
};

}  // namespace sdk
