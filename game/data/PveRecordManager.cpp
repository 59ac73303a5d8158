/*
 * Loads, changes and writes back the campaign progress, held in one static vector where empty
 * means not loaded yet. A look-up loads the stored text on demand and checks it in two stages,
 * each record by itself and then the list as a whole; a fault in either sets the text aside and
 * starts a fresh set. Changes are made in place through pointers into the vector, and Save then
 * writes the whole list.
 */
#include "game/data/PveRecordManager.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/data/DamagedValueCopy.h"

namespace Pve {
namespace {

constexpr std::string_view kRecordsKey = "PveRecords";
// The highest level number and the size of a fresh set; a stored list may be shorter, down to
// kFewestRecords.
constexpr int kLevelCount = 51;
constexpr std::size_t kFewestRecords = 2;

// The ordered type keeps the members as written here, where plain json would sort them by name. A
// fresh first level becomes {"level":1,"Status":1,"Star":0}.
std::string ToJson(const std::vector<PveRecord>& records) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PveRecord& record : records)
        list.push_back({{"level", record.level}, {"Status", static_cast<int>(record.Status)}, {"Star", record.Star}});
    return list.dump();
}

// Tests the range before anyone calls get<int>, which converts without a check: 4294967297 would
// read as 1. The unsigned case comes first because is_number_integer also holds for unsigned
// numbers, and 18446744073709551615 read as int64_t would be -1 and pass.
bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    if (value.is_number_integer()) return value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    return false;
}

// Why `entry` is not a stored record, or nothing when it is one.
std::optional<std::string> RecordFault(const nlohmann::json& entry) {
    if (!entry.is_object()) return "an entry is not an object";
    // On a const json, operator[] needs the member to exist, so contains has to be asked first.
    for (const char* member : {"level", "Status", "Star"})
        if (!entry.contains(member) || !IsInt(entry[member]))
            return std::string("an entry has no whole-number \"") + member + "\"";
    // Checked as a number because ParseRecords casts it afterwards, and a cast of 2 would quietly
    // give a LevelStatus that is neither enumerator.
    const int status = entry["Status"].get<int>();
    if (status != static_cast<int>(LevelStatus::Locked) && status != static_cast<int>(LevelStatus::Unlocked))
        return "an entry has the unknown Status " + std::to_string(status);
    return std::nullopt;
}

// Holds either records and an empty fault, or a fault and no records.
struct ParsedRecords {
    std::vector<PveRecord> records;
    std::string fault;  // empty when the text held records
};

// Why the parsed `records` cannot be the game's own list, or nothing when they can be. The game
// never stores fewer than two levels (one would leave no next level to unlock), nor a level
// outside the campaign, nor a level twice (a look-up would only ever see the first).
std::optional<std::string> ListFault(const std::vector<PveRecord>& records) {
    // An empty list must be refused for another reason too: EnsureLoaded would take it as not
    // loaded and read it again on each look-up.
    if (records.size() < kFewestRecords)
        return records.empty() ? "the list is empty" : "the list holds only one level";
    // One element more than there are levels, so that a level number is its own index: 1 to 51 are
    // used and 0 is not.
    std::vector<bool> seen(kLevelCount + 1, false);
    for (const PveRecord& record : records) {
        // Has to come before the index below, since level 60 would lie beyond the 52 elements.
        if (record.level < 1 || record.level > kLevelCount)
            return "level " + std::to_string(record.level) + " is not a campaign level (1 to " +
                   std::to_string(kLevelCount) + ")";
        if (seen[static_cast<std::size_t>(record.level)]) return "level " + std::to_string(record.level) + " is listed twice";
        seen[static_cast<std::size_t>(record.level)] = true;
    }
    // Order and gaps are no fault: levels 3 and 1 alone pass, and look-ups go by number, not by
    // position.
    return std::nullopt;
}

// All or nothing: the first fault discards the records already read as well.
ParsedRecords ParseRecords(const std::string& text) {
    // The false turns exceptions off, so text that is not JSON comes back as a discarded value.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded()) return {{}, "it is not JSON"};
    if (!list.is_array()) return {{}, "it is not a list"};
    ParsedRecords parsed;
    for (const nlohmann::json& entry : list) {
        // Once this passes, the three members exist and fit an int, which the conversions below
        // rely on.
        if (auto fault = RecordFault(entry)) return {{}, *fault};
        parsed.records.push_back({entry["level"].get<int>(), static_cast<LevelStatus>(entry["Status"].get<int>()),
                                  entry["Star"].get<int>()});
    }
    if (auto fault = ListFault(parsed.records)) return {{}, *fault};
    return parsed;
}

// Keeps the damaged value under a key of its own and says so.
void SetAsideDamaged(const engine::StoreValue& stored, const std::string& fault) {
    // An empty key means that no copy was made; the log then says so instead of naming one.
    const std::string backupKey = DamagedValueCopy::Keep(kRecordsKey, stored);
    engine::Log::Error("PveRecordManager: the stored campaign progress is damaged (" + fault + "); " +
                       (backupKey.empty() ? "it could not be kept aside" : "kept it under \"" + backupKey + "\"") +
                       " and started a fresh set");
}

}  // namespace

// Any number that is not in the list, such as 0 or 52, gives nullptr.
PveRecord* PveRecordManager::GetPveRecord(int level) {
    EnsureLoaded();
    const auto it = std::find_if(PveRecords.begin(), PveRecords.end(),
                                 [level](const PveRecord& record) { return record.level == level; });
    return it == PveRecords.end() ? nullptr : &*it;
}

void PveRecordManager::InitRecords() {
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(kRecordsKey);
    // Points into `stored`, and is null both when nothing is stored and when the value has another
    // type; the next line tells the two apart.
    const std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (stored && !text) SetAsideDamaged(*stored, "it is " + DamagedValueCopy::Describe(*stored) + ", not a text");
    // An empty text starts a fresh set without being logged or kept as damaged.
    if (!text || text->empty()) return StartFresh();
    ParsedRecords parsed = ParseRecords(*text);
    if (parsed.fault.empty()) {
        PveRecords = std::move(parsed.records);
        return;
    }
    // The copy must be made before StartFresh, whose Save replaces the damaged value under the
    // same key.
    SetAsideDamaged(*stored, parsed.fault);
    StartFresh();
}

// The second look-up cannot reload the list, because the first left it filled, so `record` stays
// valid up to the save.
void PveRecordManager::CompleteRecord(int level, int star) {
    PveRecord* record = GetPveRecord(level);
    if (record == nullptr) {
        engine::Log::Error("PveRecordManager: level " + std::to_string(level) + " has no record; nothing saved");
        return;
    }
    // A replay never lowers the result: 3 stored and 1 earned stays 3, while 1 stored and 2 earned
    // becomes 2.
    record->Star = std::max(record->Star, star);
    // The test keeps level + 1 from overflowing. Completing level 51 finds no 52 and only warns;
    // its stars are still saved below.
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
            // Looked up on each call, because a pointer kept from registration would dangle after
            // a run reset.
            const PveRecord* record = GetPveRecord(at[0]);
            if (record == nullptr) return std::nullopt;
            return static_cast<int>(record->Status);
        },
        [](Inspector::Indices at, const engine::InspectValue& value) -> std::string {
            PveRecord* record = GetPveRecord(at[0]);
            if (record == nullptr) return "level " + std::to_string(at[0]) + " has no record";
            const std::optional<int> status = engine::InspectAsInt(value);
            // A value that does not convert leaves `status` empty, which is unequal to both
            // numbers, so this test refuses it too and the dereference below has a value.
            if (status != 0 && status != 1) return "Status takes 0 (locked) or 1 (unlocked)";
            record->Status = static_cast<LevelStatus>(*status);
            Save();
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
            // Replaces the count even with a lower one, unlike CompleteRecord.
            record->Star = *star;
            Save();
            return {};
        });
    Inspector::Register("PveRecordManager.count", [](Inspector::Indices) -> std::optional<engine::InspectValue> {
        // Without this the count would read 0 until the first look-up.
        EnsureLoaded();
        return static_cast<int>(PveRecords.size());
    });
}

const engine::RunState::Registration PveRecordManager::runState_("Pve::PveRecordManager",
                                                                  &PveRecordManager::ResetRunState);

// Emptying the list is enough to make EnsureLoaded read again; record pointers handed out earlier
// end here.
void PveRecordManager::ResetRunState() { PveRecords.clear(); }

void PveRecordManager::EnsureLoaded() {
    if (PveRecords.empty()) InitRecords();
}

void PveRecordManager::StartFresh() {
    PveRecords.clear();
    PveRecords.push_back({1, LevelStatus::Unlocked, 0});
    // The locked levels need records from the start, since CompleteRecord unlocks a record it
    // finds and does not add one.
    for (int level = 2; level <= kLevelCount; ++level) PveRecords.push_back({level, LevelStatus::Locked, 0});
    Save();
}

void PveRecordManager::Save() { engine::Prefs::SetString(kRecordsKey, ToJson(PveRecords)); }

}  // namespace Pve
