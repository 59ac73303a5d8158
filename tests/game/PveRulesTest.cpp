/*
 * Checks the rules of the single-player levels: star marks and ratings, number texts, continuing
 * after a fail, the reward of a win, the level-end events and the entries of the level selection.
 * The pure functions are called directly with a table of cases. The rest runs in a game world: a
 * test fills a level record, makes it the current level, adds the controller or popup as a
 * component and drives it by calls such as NotifyHit and Relive. Results are read from the
 * controller, from the saved records and from the traces.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/WriteBoundary.h"
#include "game/data/GameData.h"
#include "game/data/LevelAsset.h"
#include "game/data/PveRecordManager.h"
#include "game/modes/pve/FightingUi.h"
#include "game/modes/pve/LevelEntry.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pve/PveFailPopup.h"
#include "game/modes/pve/PveWinPopup.h"
#include "game/util/NumberFormat.h"
#include "support/game/GameWorldFixture.h"

namespace {

// The win score of 80 lies below the first star's 100, so a level can be won with no star. The
// level number matters too: a win on this record is stored under 7 and unlocks 8.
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
// GoogleTest finds PrintTo by argument-dependent lookup and names the failing case with it;
// without it a struct is printed as raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.score << " -> " << c.bar; }

class StarProgressTest : public ::testing::TestWithParam<ProgressCase> {};

// Marks at 0.3, 0.6 and 1.0 for 100, 200 and 300 points.
TEST_P(StarProgressTest, PutsTheBarBetweenTheMarksOfTheStarScores) {
    // Between two marks the bar moves in a straight line: 150 is halfway from 100 to 200, so it
    // stands halfway from 0.3 to 0.6, at 0.45. 250 gives 0.6 + 0.5 * 0.4 = 0.8. Scores beyond the
    // last star stay at 1.
    EXPECT_FLOAT_EQ(Pve::FightingUi::StarProgress(GetParam().score, Stars100200300(), 0.3f, 0.6f, 1.0f), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Scores, StarProgressTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{50, 0.15f}, ProgressCase{100, 0.3f},
                                           ProgressCase{150, 0.45f}, ProgressCase{250, 0.8f}, ProgressCase{300, 1},
                                           ProgressCase{999, 1}));

// Each threshold counts as reached at its exact score, so 299 still has two stars and 300 has
// three.
TEST(PveWinPopupStarsTest, RatesATotalByTheStarScoresReached) {
    const Pve::LevelAsset level = Stars100200300();
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(99, level), 0);  // a win below star1Cond earns no star
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(100, level), 1);
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(200, level), 2);
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(299, level), 2);
    EXPECT_EQ(UiCtrl::Popup::PveWinPopup::Stars(300, level), 3);
}

// n0 is the expected text without decimals, n1 the one with a single decimal.
struct FormatCase {
    double value;
    const char* n0;
    const char* n1;
};
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.value; }

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, RoundsHalfAwayFromZeroAndGroupsThousands) {
    // Both calls write into the same buffer, and the second must end its own text: EXPECT_STREQ
    // reads up to the first null character.
    std::array<char, 32> text{};
    NumberFormat::N0(GetParam().value, text);
    EXPECT_STREQ(text.data(), GetParam().n0);
    NumberFormat::N1(GetParam().value, text);
    EXPECT_STREQ(text.data(), GetParam().n1);
}

// -2.5 must become -3; rounding half to even would give -2. -0.01 rounds to zero and must lose its
// sign, or the player would see "-0". 1234.56 shows that rounding comes before grouping: 1,235.
INSTANTIATE_TEST_SUITE_P(Values, NumberFormatTest,
                         ::testing::Values(FormatCase{3.26, "3", "3.3"}, FormatCase{29.5, "30", "29.5"},
                                           FormatCase{0.0, "0", "0.0"}, FormatCase{-0.01, "0", "0.0"},
                                           FormatCase{1234.56, "1,235", "1,234.6"}, FormatCase{-2.5, "-3", "-2.5"},
                                           FormatCase{1000000, "1,000,000", "1,000,000.0"}));

// A level controller and a fail settlement over it, as a level's end leaves them.
class PveContinueTest : public GameWorldFixture {
protected:
    // Makes level_ the current level with one limit switched on: five shots or thirty seconds. The
    // record is rewritten here, so a test that wants another level number or reward has to set it
    // after this call. CurrentLevelAsset refers to level_ itself, so such a later change is seen
    // through it.
    Pve::PveCtrl& Level(bool shotLimit) {
        level_ = Stars100200300();
        level_.allowShotLimit = shotLimit;
        level_.allowTimeLimit = !shotLimit;
        level_.shotLimit = 5;
        level_.timeLimit = 30;
        Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&level_);
        engine::GameObject* object = engine::World::Current().Create("GameManager", nullptr);
        return *object->AddComponent<Pve::PveCtrl>();
    }
    // Each call creates another popup object, so a test calls it once for one continue.
    UiCtrl::Popup::PveFailPopup& Settlement() {
        engine::GameObject* object = engine::World::Current().Create("PVE - Settlement Fail", nullptr);
        return *object->AddComponent<UiCtrl::Popup::PveFailPopup>();
    }

    Pve::LevelAsset level_;  // the current level's record
};

TEST_F(PveContinueTest, ABulletLevelFailedAfterFiveOfFiveShotsGetsThreeBulletsBack) {
    Pve::PveCtrl& ctrl = Level(true);
    Frames(1);
    // Hits worth 0 use up the shots and leave the total below the win score of 80.
    for (int shot = 0; shot < 5; ++shot) ctrl.NotifyHit(0);
    ASSERT_EQ(ctrl.Shot(), 5);
    Settlement().Relive();
    // The continue takes three shots off the count, 5 - 3 = 2, so three of the five are free
    // again.
    EXPECT_EQ(ctrl.Shot(), 2);
    EXPECT_EQ(UiCtrl::Popup::PveFailPopup::GetExtraMsg(), "3 bullets");
    ctrl.NotifyHit(10);  // play goes on and counts
    EXPECT_EQ(ctrl.Shot(), 3);
    EXPECT_EQ(ctrl.totalScore, 10);
}

// A bullet still in the air when the level ended must not settle, and pay for, the level again.
TEST_F(PveContinueTest, AResultAfterTheLevelEndedIsNotCounted) {
    Pve::PveCtrl& ctrl = Level(true);
    // Ending level 3 sends an event, so a second game over would show up as a second record in the
    // trace.
    level_.level = 3;
    Frames(1);
    ctrl.NotifyHit(300);  // three stars end the level
    ctrl.NotifyHit(300);
    // Counting the late hit would give 600 points and two shots.
    EXPECT_EQ(ctrl.totalScore, 300);
    EXPECT_EQ(ctrl.Shot(), 1);
    EXPECT_EQ(traces_.Count("event"), 1u);  // one "AcvPVELv3": one game over
    EXPECT_TRUE(traces_.Contains("log", "a shot result after the level ended is not counted"));
}

TEST_F(PveContinueTest, ATimeLevelFailedAtMinusAHundredthGetsFifteenSecondsAndCountsAgain) {
    Pve::PveCtrl& ctrl = Level(false);
    Frames(1);
    // Sets up the state of a run-out clock by hand: slightly below zero and no longer counting.
    ctrl.SetTimeLeft(-0.01f);
    ctrl.SetEnableCounter(false);
    Settlement().Relive();
    // The fifteen seconds are added to what was left, -0.01 + 15 = 14.99, not put in its place.
    // Relive must also switch the counter on again, or the new time would never run down.
    EXPECT_FLOAT_EQ(ctrl.TimeLeft(), 14.99f);
    EXPECT_TRUE(ctrl.EnableCounter());
    EXPECT_EQ(UiCtrl::Popup::PveFailPopup::GetExtraMsg(), "15s");
}

// The count is a global because the watcher is a plain function, which has no object to keep it
// in. The test sets it back to 0 before watching.
int g_levelRewardCommits = 0;
// The comparison adds 1 for a store commit and 0 for other writes.
void CountLevelRewardCommit(std::string_view what) { g_levelRewardCommits += what == "store commit"; }

// The reward used to be added plainly, 200 + INT_MAX wrapping round to -2147483449 coins, and in a
// commit of its own before the level's record.
TEST_F(PveContinueTest, AWinPaysItsRewardWithTheLevelsRecordInOneCommitStoppingAtTheLargestBalance) {
    Pve::PveCtrl& ctrl = Level(true);
    level_.reward = 2147483647;
    // 250 lies between the second and third star scores, hence the two stars expected in the
    // record.
    ctrl.totalScore = 250;
    g_levelRewardCommits = 0;
    // The watcher is in place just while the popup is added, so the commits counted are those made
    // by adding it. No frame runs in between: the win is paid within AddComponent. Watch(nullptr)
    // then takes the watcher off, so that later writes are not counted.
    engine::WriteBoundary::Watch(&CountLevelRewardCommit);
    engine::World::Current().Create("PVE - Settlement Win", nullptr)->AddComponent<UiCtrl::Popup::PveWinPopup>();
    engine::WriteBoundary::Watch(nullptr);
    EXPECT_EQ(g_levelRewardCommits, 1);
    // The balance was 200, so the sum would pass the largest int; it stops there and the log names
    // both numbers.
    EXPECT_EQ(GameData::Coins(), 2147483647);
    EXPECT_TRUE(traces_.Contains("log", "Coins: 200 + 2147483647 is beyond the whole numbers kept"));
    EXPECT_EQ(Pve::PveRecordManager::GetPveRecord(7)->Star, 2);
    EXPECT_EQ(Pve::PveRecordManager::GetPveRecord(8)->Status, Pve::LevelStatus::Unlocked);
}

struct LevelEndCase {
    int level;
    bool won;
    bool sendsEvent;
};
void PrintTo(const LevelEndCase& c, std::ostream* out) {
    *out << "level " << c.level << (c.won ? " won" : " failed");
}

// PveContinueTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PveLevelEndEventTest : public PveContinueTest, public ::testing::WithParamInterface<LevelEndCase> {};

// Only some levels are milestones for attribution, and ending one counts whatever the result.
TEST_P(PveLevelEndEventTest, SendsTheLevelsMilestoneEventOnAWinAndOnAFail) {
    Pve::PveCtrl& ctrl = Level(true);
    level_.level = GetParam().level;
    Frames(1);
    ctrl.NotifyHit(GetParam().won ? 300 : 0);  // three stars end the level at once
    // The first miss was sent above, so the loop starts at 1 and sends four more, reaching the
    // limit of five shots. A won case skips it.
    for (int shot = 1; shot < 5 && !GetParam().won; ++shot) ctrl.NotifyHit(0);
    const std::string event = "AcvPVELv" + std::to_string(GetParam().level);
    // For level 3 the record reads "AcvPVELv3 AcvPVELv3=". The whole list is compared, so an event
    // sent twice fails as well as a missing one.
    const std::vector<std::string> sent{event + " " + event + "="};
    EXPECT_EQ(traces_.Records("event"), GetParam().sendsEvent ? sent : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, PveLevelEndEventTest,
                         ::testing::Values(LevelEndCase{3, true, true}, LevelEndCase{3, false, true},
                                           LevelEndCase{2, true, false}, LevelEndCase{2, false, false}));

// lit[i] is the expected state of starToggles[i]; progress only labels the case in the output.
struct EntryCase {
    const char* progress;
    int completedLevel1WithStars;  // 0: a fresh profile
    int level;
    bool unlocked;
    std::array<bool, 3> lit;
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.progress << ", level " << c.level; }

// The shipped entry template, made for one level as the selection screen makes it.
class LevelEntryTest : public GameWorldFixture, public ::testing::WithParamInterface<EntryCase> {
protected:
    engine::GameObject& Entry(int level) {
        std::string error;
        const engine::Template* shipped = world_->content().FindTemplate("LevelEntry", error);
        // ASSERT macros need a function returning void. A thrown error also fails the test, and
        // carries the reason why the template was not found.
        if (!shipped) throw std::runtime_error(error);
        engine::GameObject& entry = *engine::Instantiate(*shipped);
        asset_.level = level;
        // The level is handed over before the test runs its first frame, so the entry has its
        // record by then.
        entry.GetComponent<Pve::LevelEntry>()->levelData = Pve::LevelRef(&asset_);
        return entry;
    }

    Pve::LevelAsset asset_;  // the entry's record
};

TEST_P(LevelEntryTest, ShowsTheRecordsStarsOrALock) {
    const EntryCase& c = GetParam();
    // The progress must be stored before the entry is made. Completing level 1 also unlocks level
    // 2.
    if (c.completedLevel1WithStars > 0) Pve::PveRecordManager::CompleteRecord(1, c.completedLevel1WithStars);
    engine::GameObject& entry = Entry(c.level);
    Frames(1);
    const Pve::LevelEntry& shown = *entry.GetComponent<Pve::LevelEntry>();
    EXPECT_EQ(shown.levelText.Get()->text, std::to_string(c.level));
    EXPECT_EQ(shown.button.Get()->interactable, c.unlocked);
    EXPECT_EQ(shown.lockGroup.Get()->activeSelf(), !c.unlocked);
    EXPECT_EQ(shown.starGroup.Get()->activeSelf(), c.unlocked);
    // Stops the test here if the size is wrong, since the loop below indexes three toggles.
    ASSERT_EQ(shown.starToggles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(shown.starToggles[i].Get()->isOn(), c.lit[i]) << "star " << i + 1;
}

// Unlocking goes one level at a time: a fresh profile has level 1 only, and with level 1
// completed, level 2 opens without stars while level 3 stays locked.
INSTANTIATE_TEST_SUITE_P(
    Progress, LevelEntryTest,
    ::testing::Values(EntryCase{"fresh", 0, 1, true, {false, false, false}},
                      EntryCase{"fresh", 0, 2, false, {false, false, false}},
                      EntryCase{"fresh", 0, 50, false, {false, false, false}},
                      EntryCase{"level 1 with two stars", 2, 1, true, {true, true, false}},
                      EntryCase{"level 1 with two stars", 2, 2, true, {false, false, false}},
                      EntryCase{"level 1 with two stars", 2, 3, false, {false, false, false}}));

}  // namespace
