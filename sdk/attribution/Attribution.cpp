#include "sdk/attribution/Attribution.h"

#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/system/AppPaths.h"
#include "engine/system/FileRead.h"
#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"

namespace sdk {
namespace {

constexpr const char* kEventsFile = "attribution-events.jsonl";

struct State {
    std::mutex mutex;
    std::string appId;
};

State& Shared() {
    static State state;
    return state;
}

std::optional<std::string> StringSetting(const nlohmann::json& settings, const char* name) {
    if (!settings.is_object() || !settings.contains(name) || !settings[name].is_string()) return std::nullopt;
    return settings[name].get<std::string>();
}

nlohmann::json ReadSettings(const std::string& path) {
    const engine::FileReadResult file = engine::ReadBoundedFile(path);
    if (!file.bytes) {
        engine::Log::Warning(file.fault == engine::FileReadFault::Missing
                                 ? "Attribution: no settings file at " + path + "; events are recorded without an app id"
                                 : "Attribution: the settings file " + path + " cannot be read (" + file.error +
                                       "); events are recorded without an app id");
        return nullptr;
    }
    nlohmann::json settings = nlohmann::json::parse(*file.bytes, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::Log::Warning("Attribution: the settings file " + path + " is not a JSON object; ignored");
        return nullptr;
    }
    return settings;
}

// One line of the events file. Texts that are not valid UTF-8 are written with replacement
// characters rather than dropping the event.
std::string EventLine(const std::string& appId, const AttributionEvent& event) {
    const nlohmann::ordered_json line = {{"appId", appId}, {"event", event.name}, {"parameters", event.parameters}};
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendLine(const std::string& line) {
    const std::string path = engine::AppPaths::DataFile(kEventsFile);
    std::ofstream file(path, std::ios::app);
    file << line << '\n';
    file.flush();
    if (!file) engine::Log::Warning("Attribution: cannot append to " + path + "; the event is not saved");
}

}  // namespace

void Attribution::Configure(const std::string& settingsPath) {
    const nlohmann::json settings = ReadSettings(settingsPath);
    const std::optional<std::string> appId = StringSetting(settings, "appId");
    const bool hasDevKey = StringSetting(settings, "devKey").has_value();
    if (!settings.is_null() && !appId) engine::Log::Warning("Attribution: the settings give no \"appId\"");
    if (!settings.is_null() && !hasDevKey) engine::Log::Warning("Attribution: the settings give no \"devKey\"");
    if (appId && hasDevKey) engine::Log::Info("Attribution: started for app " + *appId);

    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.appId = appId.value_or("");
}

void Attribution::TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    const AttributionEvent event{name, parameters};
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    AppendLine(EventLine(state.appId, event));
    engine::TraceSink::Write("event", TraceText(event));
}

std::string Attribution::TraceText(const AttributionEvent& event) {
    std::string text = event.name;
    for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
    return text;
}

}  // namespace sdk
