/*
 * Tests how the records of levels 1 to 51 are loaded, changed and saved as one JSON text under the
 * PveRecords key. A missing text gives a fresh set, a well-formed one is taken as it stands, and a
 * damaged one is kept under a backup key before the fresh set takes its place. The tests change
 * records through CompleteRecord, the Inspector or the pointer from GetPveRecord, then compare the
 * live records with the stored text. InitRecords loads again within a run, while StartNextRun
 * plays the part of a restart.
 */
#include "game/data/PveRecordManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/PrefsFileFixture.h"

namespace Pve {

// Stands in Pve itself, outside the unnamed namespace, because gtest finds it by
// argument-dependent lookup in the namespace of PveRecord. Status is cast since a scoped enum does
// not print by itself.
void PrintTo(const PveRecord& record, std::ostream* out) {
    *out << "{level " << record.level << ", Status " << static_cast<int>(record.Status) << ", Star " << record.Star
         << "}";
}

namespace {

// Keeps the field order and the lack of spaces of the text the game writes, because stored texts
// are compared character by character. Level 1, unlocked and without stars, gives
// {"level":1,"Status":1,"Star":0}.
std::string RecordJson(int level, int status, int star) {
    return "{\"level\":" + std::to_string(level) + ",\"Status\":" + std::to_string(status) +
           ",\"Star\":" + std::to_string(star) + "}";
}

// The text of a new player's set: level 1 has Status 1, which is unlocked, and levels 2 to 51 have
// Status 0. All have no stars.
std::string FreshJson() {
    std::string json = "[" + RecordJson(1, 1, 0);
    for (int level = 2; level <= 51; ++level) json += "," + RecordJson(level, 0, 0);
    return json + "]";
}

// The fallback is no JSON, so a key that was never written cannot pass for a stored set.
std::string Stored() { return engine::Prefs::GetString("PveRecords", "<none>"); }

// The key the last damage was kept under, as the log names it; empty when none was named.
std::string LoggedBackupKey(const engine::TraceRecorder& traces) {
    // Has to match the wording of the log line, up to and including the quote that opens the key.
    const std::string marker = "kept it under \"";
    std::string key;
    // Runs through all the log lines without stopping at a match, so the key of the latest damage
    // wins when a test causes more than one.
    for (const std::string& line : traces.Records("log")) {
        const std::size_t start = line.find(marker);
        if (start == std::string::npos) continue;
        const std::size_t from = start + marker.size();
        // Takes the text from just after the opening quote up to the next quote.
        key = line.substr(from, line.find('"', from) - from);
    }
    return key;
}

class PveRecordManagerTest : public PrefsFileFixture {};

TEST_F(PveRecordManagerTest, AnEmptyStoreGetsAFreshSetWrittenAtOnce) {
    // There is no call to InitRecords here: the first GetPveRecord loads the set, and the check of
    // the stored text below shows that it writes it too.
    ASSERT_NE(PveRecordManager::GetPveRecord(1), nullptr);
    EXPECT_EQ(*PveRecordManager::GetPveRecord(1), (PveRecord{1, LevelStatus::Unlocked, 0}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(2), (PveRecord{2, LevelStatus::Locked, 0}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(51), (PveRecord{51, LevelStatus::Locked, 0}));
    EXPECT_EQ(Stored(), FreshJson());
}

TEST_F(PveRecordManagerTest, LevelsWithoutARecordGiveNothing) {
    // Takes both sides of the range, with 0 and 52 right next to the first and last level.
    for (int level : {0, -1, 52, 1000}) EXPECT_EQ(PveRecordManager::GetPveRecord(level), nullptr) << level;
}

TEST_F(PveRecordManagerTest, CompletingKeepsTheBestStarsUnlocksTheNextAndAlwaysSaves) {
    PveRecordManager::CompleteRecord(1, 2);
    EXPECT_EQ(PveRecordManager::GetPveRecord(1)->Star, 2);
    EXPECT_EQ(PveRecordManager::GetPveRecord(2)->Status, LevelStatus::Unlocked);

    // A change to the live record is saved with the next completion, even a worse one.
    PveRecordManager::GetPveRecord(10)->Star = 3;
    // One star is worse than the two already held, so level 1 keeps 2. The save still happens and
    // carries the change made to level 10.
    PveRecordManager::CompleteRecord(1, 1);
    EXPECT_EQ(PveRecordManager::GetPveRecord(1)->Star, 2);
    EXPECT_NE(Stored().find(RecordJson(10, 0, 3)), std::string::npos) << Stored();
    // The comma joins the two records into one search, so this also shows that level 2 follows
    // level 1 in the text.
    EXPECT_NE(Stored().find(RecordJson(1, 1, 2) + "," + RecordJson(2, 1, 0)), std::string::npos) << Stored();
}

TEST_F(PveRecordManagerTest, CompletingWithNoStarsStillUnlocksTheNextLevel) {
    PveRecordManager::GetPveRecord(4)->Star = 2;
    PveRecordManager::CompleteRecord(4, 0);
    // Zero stars do not lower the 2 already there. Level 4 also stays locked, as completing a
    // level unlocks the next one and leaves its own Status alone.
    EXPECT_EQ(*PveRecordManager::GetPveRecord(4), (PveRecord{4, LevelStatus::Locked, 2}));
    EXPECT_EQ(PveRecordManager::GetPveRecord(5)->Status, LevelStatus::Unlocked);
    EXPECT_EQ(PveRecordManager::GetPveRecord(6)->Status, LevelStatus::Locked);
}

TEST_F(PveRecordManagerTest, CompletingTheLastLevelStoresItsStars) {
    PveRecordManager::CompleteRecord(51, 3);
    EXPECT_EQ(PveRecordManager::GetPveRecord(51)->Star, 3);
    // The closing bracket in the search pins level 51 as the last record, so no record for a level
    // 52 was added.
    EXPECT_NE(Stored().find(RecordJson(51, 0, 3) + "]"), std::string::npos) << Stored();
    EXPECT_TRUE(traces_.Contains("log", "no next level"));
}

TEST_F(PveRecordManagerTest, CompletingALevelWithoutARecordChangesNothing) {
    // A list with a gap is valid and is not filled up. Level 2 is the missing one, so completing
    // it must neither create it nor unlock level 3, although that is the next number.
    const std::string stored = "[" + RecordJson(1, 1, 0) + "," + RecordJson(3, 0, 0) + "]";
    engine::Prefs::SetString("PveRecords", stored);
    PveRecordManager::CompleteRecord(2, 3);
    EXPECT_EQ(PveRecordManager::GetPveRecord(3)->Status, LevelStatus::Locked);
    EXPECT_EQ(Stored(), stored);
    EXPECT_TRUE(traces_.Contains("log", "level 2 has no record"));
}

TEST_F(PveRecordManagerTest, ProgressSurvivesARestartAndLoadingWritesNothing) {
    PveRecordManager::CompleteRecord(1, 3);
    PveRecordManager::CompleteRecord(2, 1);
    // Taken before the restart and compared after the reads, so a load that rewrote the text in
    // any other form would be noticed.
    const std::string saved = Stored();
    StartNextRun();
    EXPECT_EQ(*PveRecordManager::GetPveRecord(1), (PveRecord{1, LevelStatus::Unlocked, 3}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(2), (PveRecord{2, LevelStatus::Unlocked, 1}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(3), (PveRecord{3, LevelStatus::Unlocked, 0}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(4), (PveRecord{4, LevelStatus::Locked, 0}));
    EXPECT_EQ(Stored(), saved);
}

TEST_F(PveRecordManagerTest, WellFormedStoredTextsAreTakenAsStored) {
    struct Case {
        const char* stored;
        PveRecord second;
    };
    // The first text has spaces and jumps from level 1 to 7; the second has its fields in another
    // order and one the game does not know. Neither is damage.
    const Case cases[] = {
        {R"([ {"level": 1, "Status": 1, "Star": 0}, {"level": 7, "Status": 0, "Star": 3} ])", {7, LevelStatus::Locked, 3}},
        {R"([{"Star":1,"level":1,"Status":1},{"level":2,"Status":1,"Star":2,"note":"x"}])", {2, LevelStatus::Unlocked, 2}},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString("PveRecords", c.stored);
        // Needed in each round, as the records loaded from the previous text would otherwise still
        // be in use.
        PveRecordManager::InitRecords();
        ASSERT_NE(PveRecordManager::GetPveRecord(c.second.level), nullptr) << c.stored;
        EXPECT_EQ(*PveRecordManager::GetPveRecord(c.second.level), c.second) << c.stored;
        // The text keeps its spaces, field order and extra field, because loading does not write
        // it back in the game's own form.
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_FALSE(engine::Prefs::HasKey("PveRecords.damaged")) << c.stored;
    }
}

class DamagedRecordsTest : public PveRecordManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedRecordsTest, AreKeptUnderTheirOwnKeyAndReplacedByAFreshSet) {
    const std::string text = GetParam();
    engine::Prefs::SetString("PveRecords", text);
    // Loads the text just stored. The backup is made during this call, so its key can be read from
    // the log afterwards.
    PveRecordManager::InitRecords();
    ASSERT_NE(PveRecordManager::GetPveRecord(1), nullptr);
    EXPECT_EQ(*PveRecordManager::GetPveRecord(1), (PveRecord{1, LevelStatus::Unlocked, 0}));
    EXPECT_NE(PveRecordManager::GetPveRecord(51), nullptr);
    EXPECT_EQ(Stored(), FreshJson());
    const std::string backupKey = LoggedBackupKey(traces_);
    EXPECT_TRUE(backupKey.starts_with("PveRecords.damaged-")) << backupKey;
    // The backup holds the damaged text unchanged, so nothing the player had is lost when the
    // fresh set takes over the main key.
    EXPECT_EQ(engine::Prefs::GetString(backupKey, ""), text);
}

// One bad entry condemns the whole list. A list of a single level is refused as such, so the cases
// for a Status of 2 or -1 add a good level 2, which leaves the Status as the only thing wrong. The
// level 3000000000 is a whole number but beyond a 32-bit int, and true does not count as a Status
// of 1.
INSTANTIATE_TEST_SUITE_P(
    PveRecordManager, DamagedRecordsTest,
    ::testing::Values("not json", R"([{"level":1,"Status":1,"Star":0})", R"({"level":1,"Status":1,"Star":0})", "42",
                      "[]", "[1,2]", R"([{"level":1,"Status":2,"Star":0},{"level":2,"Status":0,"Star":0}])",
                      R"([{"level":1,"Status":-1,"Star":0},{"level":2,"Status":0,"Star":0}])",
                      R"([{"level":"1","Status":1,"Star":0}])", R"([{"level":1,"Status":1}])",
                      R"([{"level":1.5,"Status":1,"Star":0}])", R"([{"level":3000000000,"Status":1,"Star":0}])",
                      R"([{"level":1,"Status":1,"Star":null}])", R"([{"level":1,"Status":true,"Star":0}])",
                      R"([{"level":1,"Status":1,"Star":0},"x"])",
                      // Lists the game never writes: one level, a level outside 1 to 51, a level twice.
                      R"([{"level":1,"Status":1,"Star":0}])",
                      R"([{"level":1,"Status":1,"Star":0},{"level":-5,"Status":1,"Star":0}])",
                      R"([{"level":0,"Status":1,"Star":0},{"level":2,"Status":0,"Star":0}])",
                      R"([{"level":1,"Status":1,"Star":0},{"level":52,"Status":0,"Star":0}])",
                      R"([{"level":1,"Status":1,"Star":0},{"level":2,"Status":0,"Star":0},{"level":1,"Status":1,"Star":3}])"));

TEST_F(PveRecordManagerTest, EveryDamageKeepsItsOwnBackup) {
    const std::string first = R"([{"level":1,"Status":1,"Star":3}])";
    const std::string second = "[]";
    engine::Prefs::SetString("PveRecords", first);
    PveRecordManager::InitRecords();
    const std::string firstKey = LoggedBackupKey(traces_);
    engine::Prefs::SetString("PveRecords", second);
    PveRecordManager::InitRecords();
    // LoggedBackupKey gives the last key named, so this is the key of the second damage although
    // the first is still in the log.
    const std::string secondKey = LoggedBackupKey(traces_);

    EXPECT_NE(firstKey, secondKey);
    // The first backup must still hold its own text; under a shared key the second damage would
    // have overwritten it.
    EXPECT_EQ(engine::Prefs::GetString(firstKey, ""), first);
    EXPECT_EQ(engine::Prefs::GetString(secondKey, ""), second);
}

TEST_F(PveRecordManagerTest, ANumberStoredInsteadOfTheTextIsKeptBeforeTheFreshSet) {
    engine::Prefs::SetInt("PveRecords", 7);
    PveRecordManager::InitRecords();
    EXPECT_EQ(Stored(), FreshJson());
    const std::string backupKey = LoggedBackupKey(traces_);
    ASSERT_TRUE(backupKey.starts_with("PveRecords.damaged-")) << backupKey;
    // Read with GetInt, as the backup keeps the kind of the value as well: the number 7 is not
    // turned into text.
    EXPECT_EQ(engine::Prefs::GetInt(backupKey, 0), 7);
    EXPECT_TRUE(traces_.Contains("log", "the number 7"));
}

TEST_F(PveRecordManagerTest, AnEmptyTextIsAFreshStartWithNothingKept) {
    engine::Prefs::SetString("PveRecords", "");
    PveRecordManager::InitRecords();
    EXPECT_EQ(Stored(), FreshJson());
    EXPECT_EQ(LoggedBackupKey(traces_), "");
}

TEST_F(PveRecordManagerTest, RecordsAreInspectableByLevelNumber) {
    // The names below can be looked up only once they are registered.
    PveRecordManager::RegisterInspectables();
    using engine::Inspector;
    using engine::InspectValue;
    // Gives level 3 two stars and unlocks level 4, so record[4] has Status 1 while record[5] still
    // has 0. The index is the level number and not a position in the list, which is why 0 and 52
    // have no value.
    PveRecordManager::CompleteRecord(3, 2);
    EXPECT_EQ(Inspector::Get("PveRecordManager.count").value, std::optional<InspectValue>(51));
    EXPECT_EQ(Inspector::Get("PveRecordManager.record[3].Star").value, std::optional<InspectValue>(2));
    EXPECT_EQ(Inspector::Get("PveRecordManager.record[4].Status").value, std::optional<InspectValue>(1));
    EXPECT_EQ(Inspector::Get("PveRecordManager.record[5].Status").value, std::optional<InspectValue>(0));
    EXPECT_FALSE(Inspector::Get("PveRecordManager.record[0].Star").value);
    EXPECT_FALSE(Inspector::Get("PveRecordManager.record[52].Status").value);

    EXPECT_EQ(Inspector::Set("PveRecordManager.record[9].Status", 1), "");
    EXPECT_EQ(Inspector::Set("PveRecordManager.record[9].Star", 3), "");
    EXPECT_EQ(*PveRecordManager::GetPveRecord(9), (PveRecord{9, LevelStatus::Unlocked, 3}));
    // The refused sets fail for different reasons: a Status other than 0 or 1, text for a number,
    // a level without a record, and a count that cannot be set.
    EXPECT_NE(Inspector::Set("PveRecordManager.record[9].Status", 2), "");
    EXPECT_NE(Inspector::Set("PveRecordManager.record[9].Star", std::string("three")), "");
    EXPECT_NE(Inspector::Set("PveRecordManager.record[60].Star", 1), "");
    EXPECT_NE(Inspector::Set("PveRecordManager.count", 3), "");
    // Level 9 is as the two accepted sets left it, so a refused set does not change it in part.
    EXPECT_EQ(*PveRecordManager::GetPveRecord(9), (PveRecord{9, LevelStatus::Unlocked, 3}));
}

TEST_F(PveRecordManagerTest, AnInspectorSetIsSavedAtOnce) {
    PveRecordManager::RegisterInspectables();
    using engine::Inspector;
    // No completion follows the sets, so each has to save by itself. This differs from a change
    // made through the pointer from GetPveRecord, which waits for the next save.
    ASSERT_EQ(Inspector::Set("PveRecordManager.record[1].Star", 3), "");
    ASSERT_EQ(Inspector::Set("PveRecordManager.record[2].Status", 1), "");
    StartNextRun();
    EXPECT_EQ(*PveRecordManager::GetPveRecord(1), (PveRecord{1, LevelStatus::Unlocked, 3}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(2), (PveRecord{2, LevelStatus::Unlocked, 0}));
}

}  // namespace
}  // namespace Pve
