/*
 * Fills the shot records of a duel by hand and checks what the controller derives from them: the
 * banner of the next shot, whether the duel is over, and the result. A fresh controller is made
 * for each check and no world or scene is involved, so the two records are the only input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modes/pvp/ModeCtrl.h"

namespace {

using Pvp::BulletHitEventArgs;
using Pvp::ModeCtrl;
using GameResult = Pvp::ModeCtrl::GameResult;

// Shots taken so far, split as the alternation splits them, and the text of the next banner.
struct RoundCase {
    int shotsTaken;
    // Reads as side, then shot of that side: "2/3" is the rival's third shot.
    const char* text;
};

class ModeCtrlRoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(ModeCtrlRoundTest, NamesTheNextShotOfItsRound) {
    const RoundCase& round = GetParam();
    ModeCtrl ctrl;
    for (int shot = 0; shot < round.shotsTaken; ++shot) {
        // The player shoots first, so even counts go to the player. After 8 shots both sides have
        // 4, and the next banner is "1/5".
        auto& record = shot % 2 == 0 ? ctrl.playerRecord : ctrl.rivalRecord;
        record.emplace_back(true, 5);
    }
    EXPECT_EQ(ctrl.GetCurrentRound(), round.text);
    // At most 9 shots are taken in these cases, one short of the end.
    EXPECT_FALSE(ctrl.CheckGameOver());
}

INSTANTIATE_TEST_SUITE_P(WholeDuel, ModeCtrlRoundTest,
                         ::testing::Values(RoundCase{0, "1/1"}, RoundCase{1, "2/1"}, RoundCase{2, "1/2"},
                                           RoundCase{3, "2/2"}, RoundCase{4, "1/3"}, RoundCase{5, "2/3"},
                                           RoundCase{6, "1/4"}, RoundCase{7, "2/4"}, RoundCase{8, "1/5"},
                                           RoundCase{9, "2/5"}));

TEST(ModeCtrlGameOverTest, OverExactlyAtTheTenthShotWhicheverSideTookThem) {
    ModeCtrl ctrl;
    // Misses fill the records as hits do: 5 and 4 make 9 shots, and one more ends the duel.
    ctrl.playerRecord.assign(5, BulletHitEventArgs(false, 0));
    ctrl.rivalRecord.assign(4, BulletHitEventArgs(false, 0));
    EXPECT_FALSE(ctrl.CheckGameOver());
    ctrl.rivalRecord.emplace_back(false, 0);
    EXPECT_TRUE(ctrl.CheckGameOver());
}

// Five shots a side whose scores add up to the totals given.
struct ResultCase {
    std::vector<int> player;
    std::vector<int> rival;
    GameResult result;
};

std::vector<BulletHitEventArgs> Record(const std::vector<int>& scores) {
    std::vector<BulletHitEventArgs> record;
    // A score of 0 is entered as a miss, any higher one as a hit.
    for (int score : scores) record.emplace_back(score > 0, score);
    return record;
}

class ModeCtrlResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ModeCtrlResultTest, ComparesTheTotalsFromThePlayersSide) {
    ModeCtrl ctrl;
    ctrl.playerRecord = Record(GetParam().player);
    ctrl.rivalRecord = Record(GetParam().rival);
    EXPECT_EQ(ctrl.GetGameResult(), GetParam().result);
}

// The totals sit right around a tie of 45, so one point either way decides. Two empty records are
// 0 against 0, a draw.
INSTANTIATE_TEST_SUITE_P(
    Totals, ModeCtrlResultTest,
    ::testing::Values(ResultCase{{9, 9, 9, 9, 9}, {10, 10, 10, 10, 5}, GameResult::Draw},     // 45 : 45
                      ResultCase{{10, 9, 9, 9, 9}, {10, 10, 10, 10, 5}, GameResult::Win},     // 46 : 45
                      ResultCase{{9, 9, 9, 9, 8}, {10, 10, 10, 10, 5}, GameResult::Fail},     // 44 : 45
                      ResultCase{{0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, GameResult::Win},          // misses count 0
                      ResultCase{{}, {}, GameResult::Draw}));

TEST(ModeCtrlResultTest, EnumeratesFromThePlayersSideAsStored) {
    // The numbers themselves are pinned down, so reordering the enum fails here even when each
    // comparison of results still holds.
    EXPECT_EQ(static_cast<int>(GameResult::Win), 0);
    EXPECT_EQ(static_cast<int>(GameResult::Draw), 1);
    EXPECT_EQ(static_cast<int>(GameResult::Fail), 2);
}

}  // namespace
