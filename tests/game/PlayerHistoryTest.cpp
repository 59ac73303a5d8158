/*
 * Checks the profile page of the shipped main menu, which fills itself from the duel history, the
 * player's level and the stored experience when it is activated. Each test therefore sets that
 * data first and calls SetActive(true) afterwards. Deactivating the page empties the list again.
 * The last tests take the level past the end of the level table, where no row exists to give the
 * experience needed.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/ui/PlayerHistory.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/ScrollList.h"

namespace {

class PlayerHistoryTest : public GameWorldFixture {
protected:
    // Leaves the page as the scene has it and only keeps pointers, so that a test can prepare its
    // data before the first visit.
    PlayerHistoryTest() {
        Load("Main Menu");
        profile_ = &At("Main Menu/Canvas/Profile");
        history_ = profile_->GetComponent<PlayerHistory>();
    }
    engine::Transform& Rows() { return At("Main Menu/Canvas/Profile/History/Rows").transform(); }
    // Nothing is checked on the way, so the row and the field must exist; assert the row count
    // before calling it.
    std::string RowText(std::size_t row, const char* field) {
        return Rows().GetChild(row)->Find(field)->gameObject().GetComponent<uifw::Text>()->text;
    }

    engine::GameObject* profile_ = nullptr;
    PlayerHistory* history_ = nullptr;
};

TEST_F(PlayerHistoryTest, EachVisitShowsLevelExperienceAndOneRowPerDuel) {
    // The last value alone decides between "Win" and "Fail", so the 40:40 tie, stored as false, is
    // expected to read "Fail".
    ReadCSV::historyList = {{"2024:3:7", "Viper", "57:43", true}, {"2024:3:8", "Tie", "40:40", false}};
    GameData::SetPlayerLevel(2);
    // Half of what row 2 needs. Whole-number halving may fall just short of 0.5, which the
    // tolerance below allows for: a need of 75 would give 37, or about 0.493.
    GameData::SetPlayerExperienceStore(ReadCSV::playerSetUpList[2].LevelUp / 2);
    profile_->SetActive(true);

    EXPECT_EQ(history_->LevelText->text, "LV.2");
    EXPECT_NEAR(history_->progressor->value(), 0.5f, 0.01f);
    EXPECT_EQ(history_->progressText->text, std::to_string(ReadCSV::playerSetUpList[2].LevelUp / 2) + " / " +
                                                std::to_string(ReadCSV::playerSetUpList[2].LevelUp));
    ASSERT_EQ(Rows().childCount(), 2u);
    EXPECT_EQ(RowText(0, "Date"), "2024:3:7");
    EXPECT_EQ(RowText(0, "Name"), "VS Viper");
    EXPECT_EQ(RowText(0, "Score"), "57:43");
    EXPECT_EQ(RowText(0, "isWin"), "Win");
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
    // Would be 2 if the first visit's row were still there.
    EXPECT_EQ(Rows().childCount(), 1u);
}

// With no experience stored the bar is at 0, and the need shown comes from row 0 of the table.
TEST_F(PlayerHistoryTest, ANewPlayerShowsLevelZero) {
    profile_->SetActive(true);
    EXPECT_EQ(history_->LevelText->text, "LV.0");
    EXPECT_EQ(history_->progressor->value(), 0.0f);
    EXPECT_EQ(history_->progressText->text, "0 / " + std::to_string(ReadCSV::playerSetUpList[0].LevelUp));
}

// The rows are laid out by the page's list, one under the other, and a full history scrolls.
TEST_F(PlayerHistoryTest, TwentyRowsStackInTheirListWhichScrolls) {
    // The list is static and may already hold entries, while the count below has to be exactly 20.
    ReadCSV::historyList.clear();
    for (int i = 0; i < 20; ++i) ReadCSV::historyList.push_back({"2026:1:" + std::to_string(i + 1), "R", "1:2", false});
    profile_->SetActive(true);
    // The frame gives the list time to lay out its rows before their positions and the scrollable
    // length are read.
    Frames(1);
    ASSERT_EQ(Rows().childCount(), 20u);
    const auto* list = At("Main Menu/Canvas/Profile/History").GetComponent<uifw::ScrollList>();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->ScrollableLength(), 0);
    const auto top = [this](std::size_t row) {
        return Rows().GetChild(row)->gameObject().GetComponent<uifw::RectTransform>()->anchoredPosition.y;
    };
    // y grows upwards, so each row further down must have a strictly smaller y; equal values would
    // mean rows lying on top of each other.
    for (std::size_t row = 1; row < 20; ++row) EXPECT_LT(top(row), top(row - 1)) << row;
}

// Past the ladder the bar shows full and the numbers say what has been gathered.
TEST_F(PlayerHistoryTest, PastTheLadderTheBarIsFullAndShowsTheGatheredExperience) {
    // The table's size is the first level without a row: four rows would cover levels 0 to 3, and
    // 4 would be past them.
    GameData::SetPlayerLevel(static_cast<int>(ReadCSV::playerSetUpList.size()));
    GameData::SetPlayerExperienceStore(7);
    profile_->SetActive(true);
    EXPECT_EQ(history_->progressor->value(), 1.0f);
    EXPECT_EQ(history_->progressText->text, "7");
}

// Far beyond the end rather than just one past it, so the bound must hold for any large level and
// not only for the level equal to the table's size.
TEST_F(PlayerHistoryTest, ALevelPastTheLadderShowsAFullBarInsteadOfReadingPastTheTable) {
    GameData::SetPlayerLevel(100000);
    profile_->SetActive(true);
    EXPECT_EQ(history_->progressor->value(), 1.0f);
}

}  // namespace
