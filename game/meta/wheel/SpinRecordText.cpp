/*
 * Converts spin records to and from their stored JSON text. Parse keeps what it can read and
 * describes only the first fault.
 */
#include "game/meta/wheel/SpinRecordText.h"

#include <nlohmann/json.hpp>

namespace MiniGame {

SpinRecordText::Parsed SpinRecordText::Parse(std::string_view text) {
    Parsed parsed;
    // The false turns exceptions off: malformed text gives a discarded value, which is no array
    // and takes the branch below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_array()) {
        parsed.damage = "not a JSON list of date-times";
        return parsed;
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& entry = document[i];
        const auto moment = entry.is_string()
                                ? engine::LocalDateTime::ParseIso(entry.get<std::string>(), engine::WallClock::DeviceOffset())
                                : std::nullopt;
        // A list of a valid date-time, 5 and "x" yields one record and the damage "entry 1 is not
        // a date-time".
        if (moment) parsed.records.push_back(*moment);
        else if (parsed.damage.empty()) parsed.damage = "entry " + std::to_string(i) + " is not a date-time";
    }
    return parsed;
}

std::string SpinRecordText::Write(const std::vector<engine::LocalDateTime>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::LocalDateTime& record : records) list.push_back(record.ToIso());
    return list.dump();
}

}  // namespace MiniGame
