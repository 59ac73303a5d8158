/*
 * Fills three configuration tables from text resources and the battle history from a data file,
 * all into static lists that outlive the component. A bad table is logged, and the first such
 * fault is kept for StartupError. A finished duel's history goes to the profile store first and to
 * the file once the store's transaction is over; a successful file save then forgets the stored
 * copy. If a copy is still waiting when the history is read, it takes the place of what the file
 * held.
 */
#include "game/data/ReadCSV.h"

#include "engine/content/TextResources.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "game/data/ConfigTableReader.h"
#include "game/data/PendingHistory.h"

std::vector<GradeConfig> ReadCSV::gradeConfigList;
std::vector<GunConfig> ReadCSV::gunConfig;
std::vector<PlayerSetUpConfig> ReadCSV::playerSetUpList;
std::vector<RecordConfig> ReadCSV::historyList;
std::string ReadCSV::startupError_;
HistoryOnDisk ReadCSV::historyOnDisk_;
bool ReadCSV::historyRead_ = false;
const engine::RunState::Registration ReadCSV::runState_("ReadCSV", &ReadCSV::ResetRunState);

// Each reader runs even when an earlier one failed, so one start logs the faults of all the
// tables.
void ReadCSV::Awake() {
    ReadGradeConfig();
    ReadGunConfig();
    ReadRecordConfig(kHistoryFile);
    ReadPlayerSetUpConfig();
}

void ReadCSV::OnDestroy() { SaveHistoryConfig(kHistoryFile); }

// Drops the error text, so a caller cannot tell a missing resource from an empty one; ReadTable is
// the variant that reports.
std::string ReadCSV::ReadTextAsset(const std::string& filePath) {
    std::string error;
    return engine::TextResources::Load(filePath, error).value_or(std::string());
}

// An empty result has already been reported through Fail, so the readers simply skip the table.
std::optional<std::string> ReadCSV::ReadTable(const std::string& name) {
    std::string error;
    auto text = engine::TextResources::Load(name, error);
    if (!text) Fail("table " + name + ": " + error);
    return text;
}

void ReadCSV::Fail(const std::string& error) {
    engine::Log::Error(error);
    // Only the first fault is kept: with GradeConfig and GunConfig both bad, this names
    // GradeConfig and the log names both.
    if (startupError_.empty()) startupError_ = error;
}

void ReadCSV::ReadGradeConfig() {
    if (const auto text = ReadTable("GradeConfig"))
        if (auto result = ConfigTableReader::ReadGradeConfig("GradeConfig", *text, gradeConfigList); !result.error.empty())
            Fail(result.error);
}

void ReadCSV::ReadGunConfig() {
    if (const auto text = ReadTable("GunConfig"))
        if (auto result = ConfigTableReader::ReadGunConfig("GunConfig", *text, gunConfig); !result.error.empty())
            Fail(result.error);
}

void ReadCSV::ReadPlayerSetUpConfig() {
    if (const auto text = ReadTable("PlayerSetUpConfig"))
        if (auto result = ConfigTableReader::ReadPlayerSetUpConfig("PlayerSetUpConfig", *text, playerSetUpList);
            !result.error.empty())
            Fail(result.error);
}

void ReadCSV::ReadRecordConfig(const std::string& fileName) {
    // Kept for the run because each later save hands it to HistoryFile::Save along with the list.
    historyOnDisk_ = HistoryFile::Read(engine::AppPaths::DataFile(fileName), kHistoryLimit);
    historyList.insert(historyList.end(), historyOnDisk_.entries.begin(), historyOnDisk_.entries.end());
    // From here until the run is reset, SaveHistory may write.
    historyRead_ = true;
    if (std::optional<std::vector<RecordConfig>> settled = PendingHistory::Find()) {
        engine::Log::Warning("battle history: the last run settled a duel it did not get to write; writing it now");
        // Replaces the rows just read instead of adding to them: the pending copy is a whole
        // history, so appending would repeat the rows both hold.
        historyList = std::move(*settled);
        // When this save fails, the pending copy stays in the store for the next start.
        SaveHistoryConfig(fileName);
    }
}

void ReadCSV::SaveHistory() {
    if (!historyRead_) {
        engine::Log::Warning("battle history: no loader has read the history file, so the duel is not written now");
        return;
    }
    // Must come before the file save is queued, so that the copy is stored with the open
    // transaction and is there if the game stops before the file is written.
    PendingHistory::Keep(historyList);
    // The callback captures nothing and reads historyList when it runs, so the file gets the list
    // as it is then.
    engine::Prefs::Store().AfterTransaction([] { SaveHistoryConfig(kHistoryFile); });
}

void ReadCSV::SaveHistoryConfig(const std::string& fileName) {
    // The copy is forgotten only after a successful save; until then it may be the only record of
    // the last duel.
    if (HistoryFile::Save(engine::AppPaths::DataFile(fileName), historyList, historyOnDisk_)) PendingHistory::Forget();
}

// Empties the vectors in place, because the inspector's callbacks hold references to them across
// runs.
void ReadCSV::ResetRunState() {
    gradeConfigList.clear();
    gunConfig.clear();
    playerSetUpList.clear();
    historyList.clear();
    startupError_.clear();
    historyOnDisk_ = {};
    // Blocks SaveHistory again until a loader has read the file, as the list is now empty.
    historyRead_ = false;
}

namespace {

using engine::InspectValue;
using Indices = engine::Inspector::Indices;

template <class Row>
void RegisterList(const std::string& name, const std::vector<Row>& list) {
    // Captures the list by reference, so the count follows every reload; the list must outlive the
    // registration, as the static tables do.
    engine::Inspector::Register(name + ".count", [&list](Indices) -> std::optional<InspectValue> {
        return static_cast<int>(list.size());
    });
}

// "ReadCSV.<list>[I].<column>", read-only: the readers are the tables' only writers.
template <class Row, class Field>
void RegisterColumn(const std::string& name, const std::vector<Row>& list, const char* column, Field Row::*field) {
    // The pointer to member picks the column, so one template serves every row type:
    // &GunConfig::VA reads VA from the indexed row.
    engine::Inspector::Register(name + "[]." + column, [&list, field](Indices at) -> std::optional<InspectValue> {
        // The empty test comes first because at[0] needs an element. With 20 rows, 0 to 19 give a
        // value, and -1 or 20 gives none.
        if (at.empty() || at[0] < 0 || static_cast<std::size_t>(at[0]) >= list.size()) return std::nullopt;
        return InspectValue(list[static_cast<std::size_t>(at[0])].*field);
    });
}

}  // namespace

// Can run before the tables are filled, since the callbacks look at the lists only when asked.
void ReadCSV::RegisterInspectables() {
    RegisterList("ReadCSV.gunConfig", gunConfig);
    RegisterColumn("ReadCSV.gunConfig", gunConfig, "Sniper", &GunConfig::Sniper);
    RegisterColumn("ReadCSV.gunConfig", gunConfig, "VA", &GunConfig::VA);
    RegisterColumn("ReadCSV.gunConfig", gunConfig, "DS", &GunConfig::DS);
    RegisterColumn("ReadCSV.gunConfig", gunConfig, "FS", &GunConfig::FS);
    RegisterColumn("ReadCSV.gunConfig", gunConfig, "CS", &GunConfig::CS);
    RegisterColumn("ReadCSV.gunConfig", gunConfig, "SS", &GunConfig::SS);

    RegisterList("ReadCSV.playerSetUpList", playerSetUpList);
    RegisterColumn("ReadCSV.playerSetUpList", playerSetUpList, "Level", &PlayerSetUpConfig::Level);
    RegisterColumn("ReadCSV.playerSetUpList", playerSetUpList, "LevelUp", &PlayerSetUpConfig::LevelUp);
    RegisterColumn("ReadCSV.playerSetUpList", playerSetUpList, "Rewards", &PlayerSetUpConfig::Rewards);
    RegisterColumn("ReadCSV.playerSetUpList", playerSetUpList, "RewardCount", &PlayerSetUpConfig::RewardCount);

    RegisterList("ReadCSV.gradeConfigList", gradeConfigList);
    RegisterColumn("ReadCSV.gradeConfigList", gradeConfigList, "VT", &GradeConfig::VT);
    RegisterColumn("ReadCSV.gradeConfigList", gradeConfigList, "VW", &GradeConfig::VW);
    RegisterColumn("ReadCSV.gradeConfigList", gradeConfigList, "AT", &GradeConfig::AT);

    RegisterList("ReadCSV.historyList", historyList);
    RegisterColumn("ReadCSV.historyList", historyList, "date", &RecordConfig::date);
    RegisterColumn("ReadCSV.historyList", historyList, "name", &RecordConfig::name);
    RegisterColumn("ReadCSV.historyList", historyList, "scores", &RecordConfig::scores);
    RegisterColumn("ReadCSV.historyList", historyList, "isWin", &RecordConfig::isWin);
}
