/*
 * Starts the game on the shipped tables, or on a copy with one table spoiled, and checks the
 * loaded rows or the error that stops the start.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/inspect/Inspector.h"
#include "engine/system/AppPaths.h"
#include "game/GameStartup.h"
#include "game/data/ReadCSV.h"
#include "support/game/GameWorldFixture.h"

namespace {

class ReadCSVTest : public GameWorldFixture {};

TEST_F(ReadCSVTest, TheShippedTablesLoadWithTheMenu) {
    std::string error;
    ASSERT_TRUE(StartGame(*world_, error)) << error;
    EXPECT_EQ(ReadCSV::gunConfig.size(), 10u);
    EXPECT_GE(ReadCSV::playerSetUpList.size(), 100u);
    EXPECT_FALSE(ReadCSV::gradeConfigList.empty());
    for (const GunConfig& rifle : ReadCSV::gunConfig) EXPECT_GT(rifle.VA, 0) << rifle.Sniper;
    EXPECT_EQ(engine::Inspector::Get("ReadCSV.gunConfig.count").value, engine::InspectValue(10));
    EXPECT_EQ(engine::Inspector::Get("ReadCSV.gunConfig[1].VA").value,
              engine::InspectValue(ReadCSV::gunConfig[1].VA));
    // With ten rows the last index is 9, so index 10 has to give an empty value.
    EXPECT_FALSE(engine::Inspector::Get("ReadCSV.gunConfig[10].VA").value.has_value());
}

// A copy of the shipped content with one table changed.
class BrokenTableTest : public ReadCSVTest {
protected:
    // Copies the whole content so that only the named table differs. The temporary stream closes
    // at the end of its statement, which puts the text on disk before the game reads it, so this
    // has to be called before StartGame().
    void Replace(const std::string& table, const std::string& text) {
        std::filesystem::copy(ContentDirectory(), content_.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(content_.File("resources/" + table + ".csv")) << text;
        engine::AppPaths::SetContentDirectory(content_.Path().string());
    }
    TempDir content_{"sniper-content"};
};

TEST_F(BrokenTableTest, AMalformedTableStopsTheStartNamingTableAndLine) {
    Replace("PlayerSetUpConfig", "Level,LevelUp,Level,RewardCount\n0,100,,0\n");
    std::string error;
    EXPECT_FALSE(StartGame(*world_, error));
    EXPECT_NE(error.find("PlayerSetUpConfig"), std::string::npos) << error;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST_F(BrokenTableTest, AMissingTableStopsTheStart) {
    // Called for the copy it makes; the emptied table is then deleted, so the start meets a
    // missing file, not an empty one.
    Replace("GradeConfig", "");
    std::filesystem::remove(content_.File("resources/GradeConfig.csv"));
    std::string error;
    EXPECT_FALSE(StartGame(*world_, error));
    EXPECT_NE(error.find("table GradeConfig"), std::string::npos) << error;
}

}  // namespace
