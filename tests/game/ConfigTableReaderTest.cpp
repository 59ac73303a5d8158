#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "game/data/ConfigTableReader.h"

namespace {

std::string GunTable(const std::string& firstRow) {
    std::string text = "Sniper,VA,DS,FS,CS,SS\n" + firstRow + "\n";
    for (int i = 1; i < 10; ++i) text += "Rifle" + std::to_string(i) + ",100,1,1,1,1\n";
    return text;
}

// A damaged cell reads as zero and its row stays, a slow rifle's (VA 2.5) as any other's.
TEST(ConfigTableReaderTest, AFloatCellThatIsNotANumberReadsAsZeroAndTheRowStays) {
    engine::Log::SetEchoToStderr(false);
    for (const auto& [row, velocity] : {std::pair{"Scout,25,steady,1,1,1", 25.0f}, std::pair{"Musket,2.5,steady,1,1,1", 2.5f}}) {
        // Each row gets a recorder of its own. Both rows must log the same text, so with a shared
        // recorder the first row's entry would satisfy the check for the second.
        const engine::TraceRecorder traces;
        std::vector<GunConfig> rows;
        const auto result = ConfigTableReader::ReadGunConfig("GunConfig", GunTable(row), rows);
        EXPECT_EQ(result.error, "") << row;
        ASSERT_EQ(rows.size(), 10u) << row;
        // Exact comparison works here because 25 and 2.5 both have exact binary float values.
        EXPECT_EQ(rows[0].VA, velocity) << row;
        EXPECT_EQ(rows[0].DS, 0.0f) << row;
        EXPECT_TRUE(traces.Contains("log", "GunConfig line 2: DS \"steady\" is not a number")) << row;
    }
}

// Both ends of the range are allowed, so 1 and 1000 must pass as well as fractions between them.
// 0.99 is the near miss below, and its message quotes the cell as it was written in the table.
TEST(ConfigTableReaderTest, EveryVelocityFrom1To1000IsReadAndBelow1IsRefused) {
    for (const char* velocity : {"1", "2.5", "19.99", "1000"}) {
        std::vector<GunConfig> rows;
        EXPECT_EQ(ConfigTableReader::ReadGunConfig("GunConfig", GunTable(std::string("A,") + velocity + ",1,1,1,1"), rows)
                      .error,
                  "")
            << velocity;
    }
    std::vector<GunConfig> rows;
    EXPECT_EQ(ConfigTableReader::ReadGunConfig("GunConfig", GunTable("A,0.99,1,1,1,1"), rows).error,
              "GunConfig line 2 column VA: \"0.99\" is outside 1 to 1000");
}

TEST(ConfigTableReaderTest, ShippedTablesWithFaultsAreErrorsThatNameTheTableAndLine) {
    engine::Log::SetEchoToStderr(false);
    struct Case {
        std::string text;
        std::string error;
    };
    // The expected texts are prefixes. A VA that is not a number gets the same range message as a
    // zero, unlike a damaged DS cell, which is only logged. In the row with two VA columns,
    // substr(22) cuts off GunTable's own header, 21 characters and a line break, so that the
    // faulty header replaces it.
    const Case cases[] = {
        {GunTable("Scout,0,1,1,1,1"), "GunConfig line 2 column VA: \"0\" is outside 1 to 1000"},
        {GunTable("Scout,fast,1,1,1,1"), "GunConfig line 2 column VA: \"fast\" is outside 1 to 1000"},
        {GunTable("Scout,100,1"), "GunConfig line 2: 3 cells, 6 expected"},
        {"Sniper,VA,DS,FS,CS,SS\nA,100,1,1,1,1\n", "GunConfig: 1 rifles, every rifle index 0 to 9 needs a row"},
        {"Sniper,VA,VA,FS,CS,SS\n" + GunTable("A,100,1,1,1,1").substr(22), "GunConfig: "},
        {"# nothing but a comment\n", "GunConfig: the table is empty"},
    };
    for (const Case& c : cases) {
        std::vector<GunConfig> rows;
        const auto result = ConfigTableReader::ReadGunConfig("GunConfig", c.text, rows);
        // Compares only as many characters as the case gives, so the repeated column case can ask
        // for "GunConfig: " and leave the rest of the message open.
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_FALSE(result.error.empty()) << c.text;
    }
}

// One value out of its column's plausible range in an otherwise sound table.
struct OutOfRangeCase {
    // Serves as the test's name too, so it may hold only letters, digits and underscores. The part
    // before the underscore must be a table name.
    const char* name;
    const char* text;
    const char* error;
};

class ConfigValueRangeTest : public testing::TestWithParam<OutOfRangeCase> {};

// Returns only the error and drops the rows. A name that is neither GunConfig nor GradeConfig is
// read as PlayerSetUpConfig, so a new table needs a branch of its own here.
std::string ReadAnyTable(const std::string& table, const std::string& text) {
    if (table == "GunConfig") {
        std::vector<GunConfig> rows;
        return ConfigTableReader::ReadGunConfig(table, text, rows).error;
    }
    if (table == "GradeConfig") {
        std::vector<GradeConfig> rows;
        return ConfigTableReader::ReadGradeConfig(table, text, rows).error;
    }
    std::vector<PlayerSetUpConfig> rows;
    return ConfigTableReader::ReadPlayerSetUpConfig(table, text, rows).error;
}

TEST_P(ConfigValueRangeTest, IsAnErrorNamingTableLineAndColumn) {
    const OutOfRangeCase& c = GetParam();
    // "GunConfig_TinyVelocity" gives "GunConfig", which selects the reader and is also the table
    // name that the error must begin with.
    const std::string table = std::string(c.name).substr(0, std::string(c.name).find('_'));
    EXPECT_EQ(ReadAnyTable(table, c.text), c.error);
}

// The cases below hold bare pointers from c_str(), so these strings must live at namespace scope
// and stay unchanged until the tests have run. A temporary from GunTable inside the case list
// would leave its pointer dangling.
const std::string kTinyVelocity = GunTable("Scout,1e-30,1,1,1,1");
const std::string kSlowVelocity = GunTable("Scout,1e-3,1,1,1,1");
const std::string kFastVelocity = GunTable("Scout,5000,1,1,1,1");
const std::string kNegativeSway = GunTable("Scout,100,-1,1,1,1");
const std::string kWildSwaySpeed = GunTable("Scout,100,1,400,1,1");
const std::string kWildCamera = GunTable("Scout,100,1,1,1e9,1");
const std::string kWildTouchSway = GunTable("Scout,100,1,1,1,11");

INSTANTIATE_TEST_SUITE_P(
    Tables, ConfigValueRangeTest,
    testing::Values(
        OutOfRangeCase{"GunConfig_TinyVelocity", kTinyVelocity.c_str(),
                       "GunConfig line 2 column VA: \"1e-30\" is outside 1 to 1000"},
        OutOfRangeCase{"GunConfig_SlowVelocity", kSlowVelocity.c_str(),
                       "GunConfig line 2 column VA: \"1e-3\" is outside 1 to 1000"},
        OutOfRangeCase{"GunConfig_FastVelocity", kFastVelocity.c_str(),
                       "GunConfig line 2 column VA: \"5000\" is outside 1 to 1000"},
        OutOfRangeCase{"GunConfig_NegativeSway", kNegativeSway.c_str(),
                       "GunConfig line 2 column DS: \"-1\" is outside 0 to 10"},
        OutOfRangeCase{"GunConfig_SwaySpeed", kWildSwaySpeed.c_str(),
                       "GunConfig line 2 column FS: \"400\" is outside 0 to 10"},
        OutOfRangeCase{"GunConfig_Camera", kWildCamera.c_str(),
                       "GunConfig line 2 column CS: \"1e9\" is outside 0 to 10"},
        OutOfRangeCase{"GunConfig_TouchSway", kWildTouchSway.c_str(),
                       "GunConfig line 2 column SS: \"11\" is outside 0 to 10"},
        OutOfRangeCase{"GradeConfig_Wind", "Grade,VT,VW,AT\n1,1.0,0.0,1.0\n2,1.1,-0.5,0.9\n",
                       "GradeConfig line 3 column VW: \"-0.5\" is outside 0 to 10"},
        OutOfRangeCase{"PlayerSetUpConfig_NoExperience", "Level,LevelUp,Rewards,RewardCount\n0,100,None,0\n1,0,None,0\n",
                       "PlayerSetUpConfig line 3 column LevelUp: \"0\" is outside 1 to 1000000"},
        OutOfRangeCase{"PlayerSetUpConfig_NegativeReward", "Level,LevelUp,Rewards,RewardCount\n0,100,Gem,-5\n",
                       "PlayerSetUpConfig line 2 column RewardCount: \"-5\" is outside 0 to 1000000"}),
    [](const testing::TestParamInfo<OutOfRangeCase>& info) { return std::string(info.param.name); });

// Guards against limits that would reject real content: whoever narrows a range or edits a shipped
// table learns here that the two no longer agree.
TEST(ConfigTableReaderTest, TheShippedTablesAreInsideEveryRange) {
    const char* content = std::getenv("SNIPER_CONTENT_DIR");
    ASSERT_NE(content, nullptr) << "SNIPER_CONTENT_DIR names the content folder";
    for (const char* table : {"GunConfig", "GradeConfig", "PlayerSetUpConfig"}) {
        std::ifstream file(std::string(content) + "/resources/" + table + ".csv");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. A file that cannot be opened yields an empty text, which the next
        // check reports by table name.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << table;
        EXPECT_EQ(ReadAnyTable(table, text), "") << table;
    }
}

TEST(ConfigTableReaderTest, LadderRowsReadTheirFourColumns) {
    std::vector<PlayerSetUpConfig> rows;
    const auto result = ConfigTableReader::ReadPlayerSetUpConfig("PlayerSetUpConfig", "Level,LevelUp,Rewards,RewardCount\n1,100,Gem,5\n", rows);
    EXPECT_EQ(result.error, "");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Level, 1);
    EXPECT_EQ(rows[0].LevelUp, 100);
    EXPECT_EQ(rows[0].Rewards, "Gem");
    EXPECT_EQ(rows[0].RewardCount, 5);
}

TEST(ConfigTableReaderTest, TheLadderEndsAtTheFirstRowThatIsNotIntegers) {
    engine::Log::SetEchoToStderr(false);
    const engine::TraceRecorder traces;
    std::vector<PlayerSetUpConfig> rows;
    const auto result = ConfigTableReader::ReadPlayerSetUpConfig(
        "PlayerSetUpConfig", "Level,LevelUp,Rewards,RewardCount\n0,100,,0\n1,120,Gem,5\n2,lots,,0\n3,160,,0\n", rows);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_TRUE(traces.Contains("log", "PlayerSetUpConfig line 4"));
}

// Here the very first row already ends the ladder. Stopping early is accepted only when at least
// one row came before, so this is an error instead of a log entry.
TEST(ConfigTableReaderTest, ALadderWithoutRowsIsAnError) {
    std::vector<PlayerSetUpConfig> rows;
    const auto result = ConfigTableReader::ReadPlayerSetUpConfig("PlayerSetUpConfig", "Level,LevelUp,Rewards,RewardCount\nx,1,,0\n", rows);
    EXPECT_EQ(result.error, "PlayerSetUpConfig: the level ladder has no rows");
}

}  // namespace
