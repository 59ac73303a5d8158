#include "game/data/PveRecordManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/inspect/Inspector.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Log.h"

namespace Pve {
namespace {

constexpr std::string_view kRecordsKey = "PveRecords";
constexpr std::string_view kDamagedKey = "PveRecords.damaged";
constexpr int kLevelCount = 51;

std::string ToJson(const std::vector<PveRecord>& records) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PveRecord& record : records)
        list.push_back({{"level", record.level}, {"Status", static_cast<int>(record.Status)}, {"Star", record.Star}});
    return list.dump();
}

bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    if (value.is_number_integer()) return value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    return false;
}

// Why `entry` is not a stored record, or nothing when it is one.
std::optional<std::string> RecordFault(const nlohmann::json& entry) {
    if (!entry.is_object()) return "an entry is not an object";
    for (const char* member : {"level", "Status", "Star"})
        if (!entry.contains(member) || !IsInt(entry[member]))
            return std::string("an entry has no whole-number \"") + member + "\"";
    const int status = entry["Status"].get<int>();
    if (status != static_cast<int>(LevelStatus::Locked) && status != static_cast<int>(LevelStatus::Unlocked))
        return "an entry has the unknown Status " + std::to_string(status);
    return std::nullopt;
}

struct ParsedRecords {
    std::vector<PveRecord> records;
    std::string fault;  // empty when the text held records
};

// An empty list counts as damaged too: the game never stores one, and it would leave no level to play.
ParsedRecords ParseRecords(const std::string& text) {
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded()) return {{}, "it is not JSON"};
    if (!list.is_array()) return {{}, "it is not a list"};
    if (list.empty()) return {{}, "the list is empty"};
    ParsedRecords parsed;
    for (const nlohmann::json& entry : list) {
        if (auto fault = RecordFault(entry)) return {{}, *fault};
        parsed.records.push_back({entry["level"].get<int>(), static_cast<LevelStatus>(entry["Status"].get<int>()),
                                  entry["Star"].get<int>()});
    }
    return parsed;
}

}  // namespace

PveRecord* PveRecordManager::GetPveRecord(int level) {
    EnsureLoaded();
    const auto it = std::find_if(PveRecords.begin(), PveRecords.end(),
                                 [level](const PveRecord& record) { return record.level == level; });
    return it == PveRecords.end() ? nullptr : &*it;
}

void PveRecordManager::InitRecords() {
    const std::string stored = engine::Prefs::GetString(kRecordsKey, "");
    if (stored.empty()) return StartFresh();
    ParsedRecords parsed = ParseRecords(stored);
    if (parsed.fault.empty()) {
        PveRecords = std::move(parsed.records);
        return;
    }
    engine::Log::Error("PveRecordManager: the stored campaign progress is damaged (" + parsed.fault +
                       "); kept it under \"" +
                       std::string(kDamagedKey) + "\" and started a fresh set");
    engine::Prefs::SetString(kDamagedKey, stored);
    StartFresh();
}

void PveRecordManager::CompleteRecord(int level, int star) {
    PveRecord* record = GetPveRecord(level);
    if (record == nullptr) {
        engine::Log::Error("PveRecordManager: level " + std::to_string(level) + " has no record; nothing saved");
        return;
    }
    record->Star = std::max(record->Star, star);
    PveRecord* next = level < INT_MAX ? GetPveRecord(level + 1) : nullptr;
    if (next != nullptr)
        next->Status = LevelStatus::Unlocked;
    else
        engine::Log::Warning("PveRecordManager: level " + std::to_string(level) + " is the last; no next level to unlock");
    Save();
}

void PveRecordManager::RegisterInspectables() {
    using engine::Inspector;
    Inspector::Register(
        "PveRecordManager.record[].Status",
        [](Inspector::Indices at) -> std::optional<engine::InspectValue> {
            const PveRecord* record = GetPveRecord(at[0]);
            if (record == nullptr) return std::nullopt;
            return static_cast<int>(record->Status);
        },
        [](Inspector::Indices at, const engine::InspectValue& value) -> std::string {
            PveRecord* record = GetPveRecord(at[0]);
            if (record == nullptr) return "level " + std::to_string(at[0]) + " has no record";
            const std::optional<int> status = engine::InspectAsInt(value);
            if (status != 0 && status != 1) return "Status takes 0 (locked) or 1 (unlocked)";
            record->Status = static_cast<LevelStatus>(*status);
            return {};
        });
    Inspector::Register(
        "PveRecordManager.record[].Star",
        [](Inspector::Indices at) -> std::optional<engine::InspectValue> {
            const PveRecord* record = GetPveRecord(at[0]);
            if (record == nullptr) return std::nullopt;
            return record->Star;
        },
        [](Inspector::Indices at, const engine::InspectValue& value) -> std::string {
            PveRecord* record = GetPveRecord(at[0]);
            if (record == nullptr) return "level " + std::to_string(at[0]) + " has no record";
            const std::optional<int> star = engine::InspectAsInt(value);
            if (!star) return "Star takes a whole number";
            record->Star = *star;
            return {};
        });
    Inspector::Register("PveRecordManager.count", [](Inspector::Indices) -> std::optional<engine::InspectValue> {
        EnsureLoaded();
        return static_cast<int>(PveRecords.size());
    });
}

const engine::RunState::Registration PveRecordManager::runState_("Pve::PveRecordManager",
                                                                  &PveRecordManager::ResetRunState);

void PveRecordManager::ResetRunState() { PveRecords.clear(); }

void PveRecordManager::EnsureLoaded() {
    if (PveRecords.empty()) InitRecords();
}

void PveRecordManager::StartFresh() {
    PveRecords.clear();
    PveRecords.push_back({1, LevelStatus::Unlocked, 0});
    for (int level = 2; level <= kLevelCount; ++level) PveRecords.push_back({level, LevelStatus::Locked, 0});
    Save();
}

void PveRecordManager::Save() { engine::Prefs::SetString(kRecordsKey, ToJson(PveRecords)); }

}  // namespace Pve
