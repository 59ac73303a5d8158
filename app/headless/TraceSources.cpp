#include "app/headless/TraceSources.h"

#include <map>

#include "engine/system/Log.h"
#include "sdk/attribution/Attribution.h"

namespace {

std::vector<std::string> LogRecords() {
    std::vector<std::string> records;
    for (const engine::Log::Line& line : engine::Log::Lines()) records.push_back(line.text);
    return records;
}

// Game events carry one parameter named after the event: "PVPWin3=3".
std::vector<std::string> EventRecords() {
    std::vector<std::string> records;
    for (const sdk::AttributionEvent& event : sdk::Attribution::Events()) {
        const auto value = event.parameters.find(event.name);
        records.push_back(event.name + "=" + (value == event.parameters.end() ? std::string() : value->second));
    }
    return records;
}

const std::map<std::string, TraceSources::Records, std::less<>>& Sources() {
    static const std::map<std::string, TraceSources::Records, std::less<>> sources = {
        {"log", LogRecords},
        {"event", EventRecords},
    };
    return sources;
}

}  // namespace

const TraceSources::Records* TraceSources::Find(std::string_view kind) {
    const auto& sources = Sources();
    const auto it = sources.find(kind);
    return it == sources.end() ? nullptr : &it->second;
}

std::vector<std::string> TraceSources::Kinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, records] : Sources()) kinds.push_back(kind);
    return kinds;
}
