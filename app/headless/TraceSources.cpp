#include "app/headless/TraceSources.h"

#include <map>

#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/haptics/Haptics.h"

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

std::vector<std::string> BusRecords() { return Pvp::PvpEventCtrl::PublishedTrace(); }

std::vector<std::string> SoundRecords() { return AudioManager::PlayedNames(); }

// The stand-in only counts its ticks: one record per tick.
std::vector<std::string> HapticRecords() {
    return std::vector<std::string>(sdk::Haptics::SelectionCount(), "selection");
}

const std::map<std::string, TraceSources::Records, std::less<>>& Sources() {
    static const std::map<std::string, TraceSources::Records, std::less<>> sources = {
        {"log", LogRecords},
        {"event", EventRecords},
        {"bus", BusRecords},
        {"sound", SoundRecords},
        {"haptic", HapticRecords},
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
