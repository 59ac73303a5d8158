#include "game/data/PveRecordManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "support/TempDir.h"

namespace Pve {

void PrintTo(const PveRecord& record, std::ostream* out) {
    *out << "{level " << record.level << ", Status " << static_cast<int>(record.Status) << ", Star " << record.Star
         << "}";
}

namespace {

std::string RecordJson(int level, int status, int star) {
    return "{\"level\":" + std::to_string(level) + ",\"Status\":" + std::to_string(status) +
           ",\"Star\":" + std::to_string(star) + "}";
}

std::string FreshJson() {
    std::string json = "[" + RecordJson(1, 1, 0);
    for (int level = 2; level <= 51; ++level) json += "," + RecordJson(level, 0, 0);
    return json + "]";
}

std::string Stored() { return engine::Prefs::GetString("PveRecords", "<none>"); }

class PveRecordManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenStore();
        engine::RunState::ResetAll();
    }
    void TearDown() override { engine::Prefs::Close(); }

    void OpenStore() { engine::Prefs::Use(engine::KeyValueStore::Open(dir_.File("prefs.sqlite"))); }
    void Restart() {
        engine::Prefs::Close();
        OpenStore();
        engine::RunState::ResetAll();
    }

    engine::TraceRecorder traces_;

private:
    TempDir dir_;
};

TEST_F(PveRecordManagerTest, AnEmptyStoreGetsAFreshSetWrittenAtOnce) {
    ASSERT_NE(PveRecordManager::GetPveRecord(1), nullptr);
    EXPECT_EQ(*PveRecordManager::GetPveRecord(1), (PveRecord{1, LevelStatus::Unlocked, 0}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(2), (PveRecord{2, LevelStatus::Locked, 0}));
    EXPECT_EQ(*PveRecordManager::GetPveRecord(51), (PveRecord{51, LevelStatus::Locked, 0}));
    EXPECT_EQ(Stored(), FreshJson());
}

TEST_F(PveRecordManagerTest, LevelsWithoutARecordGiveNothing) {
    for (int level : {0, -1, 52, 1000}) EXPECT_EQ(PveRecordManager::GetPveRecord(level), nullptr) << level;
}

TEST_F(PveRecordManagerTest, CompletingKeepsTheBestStarsUnlocksTheNextAndAlwaysSaves) {
    PveRecordManager::CompleteRecord(1, 2);
    EXPECT_EQ(PveRecordManager::GetPveRecord(1)->Star, 2);
    EXPECT_EQ(PveRecordManager::GetPveRecord(2)->Status, LevelStatus::Unlocked);

    // A change to the live record is saved with the next completion, even a worse one.
    PveRecordManager::GetPveRecord(10)->Star = 3;
    PveRecordManager::CompleteRecord(1, 1);
    EXPECT_EQ(PveRecordManager::GetPveRecord(1)->Star, 2);
    EXPECT_NE(Stored().find(RecordJson(10, 0, 3)), std::string::npos) << Stored();
    EXPECT_NE(Stored().find(RecordJson(1, 1, 2) + "," + RecordJson(2, 1, 0)), std::string::npos) << Stored();
}

TEST_F(PveRecordManagerTest, CompletingWithNoStarsStillUnlocksTheNextLevel) {
    PveRecordManager::GetPveRecord(4)->Star = 2;
    PveRecordManager::CompleteRecord(4, 0);
    EXPECT_EQ(*PveRecordManager::GetPveRecord(4), (PveRecord{4, LevelStatus::Locked, 2}));
    EXPECT_EQ(PveRecordManager::GetPveRecord(5)->Status, LevelStatus::Unlocked);
    EXPECT_EQ(PveRecordManager::GetPveRecord(6)->Status, LevelStatus::Locked);
}

TEST_F(PveRecordManagerTest, CompletingTheLastLevelStoresItsStars) {
    PveRecordManager::CompleteRecord(51, 3);
    EXPECT_EQ(PveRecordManager::GetPveRecord(51)->Star, 3);
    EXPECT_NE(Stored().find(RecordJson(51, 0, 3) + "]"), std::string::npos) << Stored();
    EXPECT_TRUE(traces_.Contains("log", "no next level"));
}

TEST_F(PveRecordManagerTest, CompletingALevelWithoutARecordChangesNothing) {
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
    const std::string saved = Stored();
    Restart();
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
    const Case cases[] = {
        {R"([ {"level": 1, "Status": 1, "Star": 0}, {"level": 7, "Status": 0, "Star": 3} ])", {7, LevelStatus::Locked, 3}},
        {R"([{"Star":1,"level":1,"Status":1},{"level":2,"Status":1,"Star":2,"note":"x"}])", {2, LevelStatus::Unlocked, 2}},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString("PveRecords", c.stored);
        PveRecordManager::InitRecords();
        ASSERT_NE(PveRecordManager::GetPveRecord(c.second.level), nullptr) << c.stored;
        EXPECT_EQ(*PveRecordManager::GetPveRecord(c.second.level), c.second) << c.stored;
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_FALSE(engine::Prefs::HasKey("PveRecords.damaged")) << c.stored;
    }
}

TEST_F(PveRecordManagerTest, ADamagedStoredTextIsKeptAsideAndReplacedByAFreshSet) {
    const char* damaged[] = {
        "not json",
        R"([{"level":1,"Status":1,"Star":0})",
        R"({"level":1,"Status":1,"Star":0})",
        "42",
        "[]",
        "[1,2]",
        R"([{"level":1,"Status":2,"Star":0}])",
        R"([{"level":1,"Status":-1,"Star":0}])",
        R"([{"level":"1","Status":1,"Star":0}])",
        R"([{"level":1,"Status":1}])",
        R"([{"level":1.5,"Status":1,"Star":0}])",
        R"([{"level":3000000000,"Status":1,"Star":0}])",
        R"([{"level":1,"Status":1,"Star":null}])",
        R"([{"level":1,"Status":true,"Star":0}])",
        R"([{"level":1,"Status":1,"Star":0},"x"])",
    };
    for (const char* text : damaged) {
        engine::Prefs::SetString("PveRecords", text);
        traces_.Clear();
        PveRecordManager::InitRecords();
        ASSERT_NE(PveRecordManager::GetPveRecord(1), nullptr) << text;
        EXPECT_EQ(*PveRecordManager::GetPveRecord(1), (PveRecord{1, LevelStatus::Unlocked, 0})) << text;
        EXPECT_NE(PveRecordManager::GetPveRecord(51), nullptr) << text;
        EXPECT_EQ(Stored(), FreshJson()) << text;
        EXPECT_EQ(engine::Prefs::GetString("PveRecords.damaged", ""), text);
        EXPECT_TRUE(traces_.Contains("log", "damaged")) << text;
    }
}

TEST_F(PveRecordManagerTest, RecordsAreInspectableByLevelNumber) {
    PveRecordManager::RegisterInspectables();
    using engine::Inspector;
    using engine::InspectValue;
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
    EXPECT_NE(Inspector::Set("PveRecordManager.record[9].Status", 2), "");
    EXPECT_NE(Inspector::Set("PveRecordManager.record[9].Star", std::string("three")), "");
    EXPECT_NE(Inspector::Set("PveRecordManager.record[60].Star", 1), "");
    EXPECT_NE(Inspector::Set("PveRecordManager.count", 3), "");
    EXPECT_EQ(*PveRecordManager::GetPveRecord(9), (PveRecord{9, LevelStatus::Unlocked, 3}));
}

}  // namespace
}  // namespace Pve
