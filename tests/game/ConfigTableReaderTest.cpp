#include <gtest/gtest.h>

#include <string>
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

TEST(ConfigTableReaderTest, AFloatCellThatIsNotANumberReadsAsZeroAndTheRowStays) {
    engine::Log::SetEchoToStderr(false);
    const engine::TraceRecorder traces;
    std::vector<GunConfig> rows;
    const auto result = ConfigTableReader::ReadGunConfig("GunConfig", GunTable("Scout,2.5,steady,1,1,1"), rows);
    EXPECT_EQ(result.error, "");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].VA, 2.5f);
    EXPECT_EQ(rows[0].DS, 0.0f);
    EXPECT_TRUE(traces.Contains("log", "GunConfig line 2: DS \"steady\" is not a number"));
}

TEST(ConfigTableReaderTest, ShippedTablesWithFaultsAreErrorsThatNameTheTableAndLine) {
    engine::Log::SetEchoToStderr(false);
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {GunTable("Scout,0,1,1,1,1"), "GunConfig line 2: the muzzle velocity VA must be positive"},
        {GunTable("Scout,fast,1,1,1,1"), "GunConfig line 2: the muzzle velocity VA must be positive"},
        {GunTable("Scout,100,1"), "GunConfig line 2: 3 cells, 6 expected"},
        {"Sniper,VA,DS,FS,CS,SS\nA,100,1,1,1,1\n", "GunConfig: 1 rifles, every rifle index 0 to 9 needs a row"},
        {"Sniper,VA,VA,FS,CS,SS\n" + GunTable("A,1,1,1,1,1").substr(22), "GunConfig: "},
        {"# nothing but a comment\n", "GunConfig: the table is empty"},
    };
    for (const Case& c : cases) {
        std::vector<GunConfig> rows;
        const auto result = ConfigTableReader::ReadGunConfig("GunConfig", c.text, rows);
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_FALSE(result.error.empty()) << c.text;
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

TEST(ConfigTableReaderTest, ALadderWithoutRowsIsAnError) {
    std::vector<PlayerSetUpConfig> rows;
    const auto result = ConfigTableReader::ReadPlayerSetUpConfig("PlayerSetUpConfig", "Level,LevelUp,Rewards,RewardCount\nx,1,,0\n", rows);
    EXPECT_EQ(result.error, "PlayerSetUpConfig: the level ladder has no rows");
}

}  // namespace
