#include "sdk/attribution/Attribution.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/system/AppPaths.h"
#include "engine/system/FileWrite.h"
#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"
#include "sdk/core/ServiceSettings.h"

namespace sdk {
namespace {

constexpr const char* kEventsFile = "attribution-events.jsonl";
constexpr const char* kAttributionSettingsFile = "attribution.json";

struct AttributionState {
    std::mutex mutex;
    std::string appId;
};

AttributionState& SharedAttribution() {
    static AttributionState state;
    return state;
}

// One line of the events file. Texts that are not valid UTF-8 are written with replacement
// characters rather than dropping the event.
std::string EventLine(const std::string& appId, const AttributionEvent& event) {
    const nlohmann::ordered_json line = {{"appId", appId}, {"event", event.name}, {"parameters", event.parameters}};
    // An indent of -1 keeps the output compact, and line breaks inside texts are escaped, so one
    // event stays on one line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendLine(const std::string& line) {
    const std::string path = engine::AppPaths::DataFile(kEventsFile);
    std::string error;
    if (!engine::AppendToFile(path, line + "\n", error))
        engine::Log::Warning("Attribution: " + error + "; the event is not saved");
}

}  // namespace

void Attribution::Configure() {
    const ServiceSettings settings = ServiceSettings::Load(kAttributionSettingsFile);
    const std::string appId = settings.Text("appId", "");
    const bool hasDevKey = settings.values().contains("devKey") && settings.values()["devKey"].is_string();
    if (appId.empty()) engine::Log::Warning("Attribution: the settings give no \"appId\"; events are recorded without one");
    if (!hasDevKey) engine::Log::Warning("Attribution: the settings give no \"devKey\"");
    if (!appId.empty() && hasDevKey) engine::Log::Info("Attribution: started for app " + appId);

    AttributionState& state = SharedAttribution();
    const std::lock_guard lock(state.mutex);
    state.appId = appId;
}

void Attribution::TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    const AttributionEvent event{name, parameters};
    AttributionState& state = SharedAttribution();
    const std::lock_guard lock(state.mutex);
    AppendLine(EventLine(state.appId, event));
    engine::TraceSink::Write("event", TraceText(event));
}

std::string Attribution::TraceText(const AttributionEvent& event) {
    std::string text = event.name;
    // The map iterates in key order, so the text does not depend on insertion: "Win" with b=2 and
    // a=1 gives "Win a=1 b=2".
    for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
    return text;
}

}  // namespace sdk
