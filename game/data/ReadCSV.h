#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/system/RunState.h"
#include "game/data/ConfigRows.h"
#include "game/data/HistoryFile.h"

// The configuration loader of the main menu: fills the tables once, when it is created, reads
// the battle history then too, and writes the history back when it is destroyed (only if it
// changed). Each finished duel also writes it at once (SaveHistory), so a game that is killed
// keeps its duels; a duel settled and not yet written when the game stopped is written as the
// history is read (PendingHistory).
class ReadCSV : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ReadCSV";
    static constexpr std::size_t kHistoryLimit = 20;
    static constexpr const char* kHistoryFile = "HistoryConfig.csv";

    // The tables, filled in file order; readers use them by index.
    static std::vector<GradeConfig> gradeConfigList;
    static std::vector<GunConfig> gunConfig;
    static std::vector<PlayerSetUpConfig> playerSetUpList;
    static std::vector<RecordConfig> historyList;

    // Reading
    static std::string ReadTextAsset(const std::string& filePath);  // empty when there is none
    void ReadGunConfig();
    void ReadPlayerSetUpConfig();
    void ReadRecordConfig(const std::string& fileName);
    static void SaveHistoryConfig(const std::string& fileName);
    // Writes historyList to the history file when it changed: kept with the open store
    // transaction (a duel's settlement), and written to the file once it has committed, or at once
    // when none is open. Nothing is written while no loader has read the file this run: the list
    // would replace duels it never read.
    static void SaveHistory();

    // A table that is missing or malformed stops the game at start; this says which and where.
    static const std::string& StartupError() { return startupError_; }

    static void RegisterInspectables();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadGradeConfig();
    static std::optional<std::string> ReadTable(const std::string& name);
    static void Fail(const std::string& error);
    static void ResetRunState();  // empty tables and no start-up error, as before the menu loads

    static std::string startupError_;
    static HistoryOnDisk historyOnDisk_;
    static bool historyRead_;
    static const engine::RunState::Registration runState_;
};
