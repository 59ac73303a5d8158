/*
 * Checks how the main menu's profile page turns stored data into its level label, experience bar
 * and duel rows. The page reads ReadCSV::historyList and GameData when it becomes active, so a
 * test sets those first and activates the page object afterwards. Hiding the page takes the rows
 * away again, which is complete only after the frame has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/ui/PlayerHistory.h"
#include "support/game/GameWorldFixture.h"

namespace {

class PlayerHistoryTest : public GameWorldFixture {
protected:
    PlayerHistoryTest() {
        Load("Main Menu");
        profile_ = &At("Main Menu/Canvas/Profile");
        history_ = profile_->GetComponent<PlayerHistory>();
    }
    engine::Transform& Rows() { return At("Main Menu/Canvas/Profile/History").transform(); }
    std::string RowText(std::size_t row, const char* field) {
        return Rows().GetChild(row)->Find(field)->gameObject().GetComponent<uifw::Text>()->text;
    }

    engine::GameObject* profile_ = nullptr;
    PlayerHistory* history_ = nullptr;
};

TEST_F(PlayerHistoryTest, EachVisitShowsLevelExperienceAndOneRowPerDuel) {
    ReadCSV::historyList = {{"2024:3:7", "Viper", "57:43", true}, {"2024:3:8", "Tie", "40:40", false}};
    GameData::SetPlayerLevel(2);
    // The bar is the stored experience divided by the LevelUp of the row at the player's level.
    // Half of row 2's need therefore gives about 0.5, and the tolerance below takes up any
    // rounding to a whole number.
    GameData::SetPlayerExperienceStore(ReadCSV::playerSetUpList[2].LevelUp / 2);
    profile_->SetActive(true);

    EXPECT_EQ(history_->LevelText->text, "LV.2");
    EXPECT_NEAR(history_->progressor->value(), 0.5f, 0.01f);
    ASSERT_EQ(Rows().childCount(), 2u);
    EXPECT_EQ(RowText(0, "Date"), "2024:3:7");
    EXPECT_EQ(RowText(0, "Name"), "VS Viper");
    EXPECT_EQ(RowText(0, "Score"), "57:43");
    EXPECT_EQ(RowText(0, "isWin"), "Win");
    // The row text depends on the win flag alone, so the 40:40 tie, stored with false, reads Fail.
    EXPECT_EQ(RowText(1, "isWin"), "Fail");
    const engine::Color fail = Rows().GetChild(1)->Find("isWin")->gameObject().GetComponent<uifw::Text>()->color;
    EXPECT_EQ(fail, (engine::Color{1, 0, 0, 1}));
}

TEST_F(PlayerHistoryTest, LeavingThePageClearsTheRowsSoTheNextVisitStartsFresh) {
    ReadCSV::historyList = {{"2024:3:7", "Viper", "57:43", true}};
    profile_->SetActive(true);
    profile_->SetActive(false);
    Frames(1);  // the rows go at the end of the frame
    EXPECT_EQ(Rows().childCount(), 0u);
    EXPECT_TRUE(history_->childList.empty());
    profile_->SetActive(true);
    EXPECT_EQ(Rows().childCount(), 1u);
}

TEST_F(PlayerHistoryTest, ANewPlayerShowsLevelZero) {
    profile_->SetActive(true);
    EXPECT_EQ(history_->LevelText->text, "LV.0");
    EXPECT_EQ(history_->progressor->value(), 0.0f);
}

TEST_F(PlayerHistoryTest, ALevelPastTheLadderShowsAFullBarInsteadOfReadingPastTheTable) {
    // No table row has this index, so there is no need to divide by and the bar is expected full.
    GameData::SetPlayerLevel(100000);
    profile_->SetActive(true);
    EXPECT_EQ(history_->progressor->value(), 1.0f);
}

}  // namespace
