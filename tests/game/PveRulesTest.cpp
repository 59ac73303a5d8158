#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pve/FightingUi.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pve/PveFailPopup.h"
#include "game/modes/pve/PveWinPopup.h"
#include "game/util/NumberFormat.h"
#include "support/game/GameWorldFixture.h"

namespace {

Pve::LevelAsset Stars100200300() {
    Pve::LevelAsset level;
    level.level = 7;
    level.gameWinCond = 80;
    level.star1Cond = 100;
    level.star2Cond = 200;
    level.star3Cond = 300;
    return level;
}

struct ProgressCase {
    int score;
    float bar;
};
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.score << " -> " << c.bar; }

class StarProgressTest : public ::testing::TestWithParam<ProgressCase> {};

// Marks at 0.3, 0.6 and 1.0 for 100, 200 and 300 points.
TEST_P(StarProgressTest, PutsTheBarBetweenTheMarksOfTheStarScores) {
    EXPECT_FLOAT_EQ(Pve::FightingUi::StarProgress(GetParam().score, Stars100200300(), 0.3f, 0.6f, 1.0f), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Scores, StarProgressTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{50, 0.15f}, ProgressCase{100, 0.3f},
                                           ProgressCase{150, 0.45f}, ProgressCase{250, 0.8f}, ProgressCase{300, 1},
                                           ProgressCase{999, 1}));

TEST(PveWinPopupStarsTest, RatesATotalByTheStarScoresReached) {
    const Pve::LevelAsset level = Stars100200300();
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(99, level), 0);  // a win below star1Cond earns no star
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(100, level), 1);
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(200, level), 2);
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(299, level), 2);
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(300, level), 3);
}

struct FormatCase {
    double value;
    const char* n0;
    const char* n1;
};
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.value; }

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, RoundsHalfAwayFromZeroAndGroupsThousands) {
    std::array<char, 32> text{};
    NumberFormat::N0(GetParam().value, text);
    EXPECT_STREQ(text.data(), GetParam().n0);
    NumberFormat::N1(GetParam().value, text);
    EXPECT_STREQ(text.data(), GetParam().n1);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberFormatTest,
                         ::testing::Values(FormatCase{3.26, "3", "3.3"}, FormatCase{29.5, "30", "29.5"},
                                           FormatCase{0.0, "0", "0.0"}, FormatCase{-0.01, "0", "0.0"},
                                           FormatCase{1234.56, "1,235", "1,234.6"}, FormatCase{-2.5, "-3", "-2.5"},
                                           FormatCase{1000000, "1,000,000", "1,000,000.0"}));

// A level controller and a fail settlement over it, as a level's end leaves them.
class PveContinueTest : public GameWorldFixture {
protected:
    Pve::PveCtrl& Level(bool shotLimit) {
        Pve::LevelAsset level = Stars100200300();
        level.allowShotLimit = shotLimit;
        level.allowTimeLimit = !shotLimit;
        level.shotLimit = 5;
        level.timeLimit = 30;
        Pve::LevelAsset::CurrentLevelAsset = level;
        engine::GameObject* object = engine::World::Current().Create("GameManager", nullptr);
        return *object->AddComponent<Pve::PveCtrl>();
    }
    UiCtrl::Popup::PveFailPopup& Settlement() {
        engine::GameObject* object = engine::World::Current().Create("PVE - Settlement Fail", nullptr);
        return *object->AddComponent<UiCtrl::Popup::PveFailPopup>();
    }
};

TEST_F(PveContinueTest, ABulletLevelFailedAfterFiveOfFiveShotsGetsThreeBulletsBack) {
    Pve::PveCtrl& ctrl = Level(true);
    Frames(1);
    for (int shot = 0; shot < 5; ++shot) ctrl.NotifyHit(0);
    ASSERT_EQ(ctrl.Shot(), 5);
    Settlement().Relive();
    EXPECT_EQ(ctrl.Shot(), 2);
    EXPECT_EQ(UiCtrl::Popup::PveFailPopup::GetExtraMsg(), "3 bullets");
}

TEST_F(PveContinueTest, ATimeLevelFailedAtMinusAHundredthGetsFifteenSecondsAndCountsAgain) {
    Pve::PveCtrl& ctrl = Level(false);
    Frames(1);
    ctrl.SetTimeLeft(-0.01f);
    ctrl.SetEnableCounter(false);
    Settlement().Relive();
    EXPECT_FLOAT_EQ(ctrl.TimeLeft(), 14.99f);
    EXPECT_TRUE(ctrl.EnableCounter());
    EXPECT_EQ(UiCtrl::Popup::PveFailPopup::GetExtraMsg(), "15s");
}

}  // namespace
