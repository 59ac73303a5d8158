/*
 * Tests how experience becomes levels, diamonds and level-up windows. AddExperience adds to the
 * stored amount, then climbs while that amount exceeds what the current row needs, subtracting the
 * need and paying the row's diamonds if its reward is "Gem". Windows for paid rows are children of
 * the level-up object and show one after another. Pending experience takes a longer path: a return
 * to the menu arms `isShow`, and about a second later the amount is credited if a menu page is
 * shown.
 */
#include "game/meta/PlayerLevelUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/WriteBoundary.h"
#include "game/audio/AudioControl.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/meta/LevelUpConfig.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Text.h"

namespace {

// The main menu's level-up crediting over a small ladder of its own: rows 0 and 1 pay 5 and 6
// diamonds, row 2 pays nothing, row 3 is the last.
class PlayerLevelUpTest : public GameWorldFixture {
protected:
    PlayerLevelUpTest() {
        Load("Main Menu");
        // Each row holds its level, the experience needed to leave it, the reward kind and the
        // diamonds. The 9 of the "None" row and the 8 of the last row are there to be noticed:
        // neither may ever turn up in a diamond count.
        ReadCSV::playerSetUpList = {{0, 100, "Gem", 5}, {1, 200, "Gem", 6}, {2, 300, "None", 9}, {3, 400, "Gem", 8}};
        levelUp_ = At("Main Menu/Level Up").GetComponent<PlayerLevelUp>();
        Frames(1);  // its first active frame
    }

    // Diamonds start at 0, so a later count is exactly what the crediting paid.
    void StartAt(int level, int stored) {
        GameData::SetPlayerLevel(level);
        GameData::SetPlayerExperienceStore(stored);
        GameData::SetDiamonds(0);
    }

    // The texts of the level-up windows, closing each as it comes, until no more come.
    std::vector<std::string> Windows() {
        std::vector<std::string> texts;
        engine::Transform& holder = levelUp_->transform();
        // The bound ends the loop if a window refuses to close; the cases here expect two at most.
        for (int shown = 0; shown < 10; ++shown) {
            Frames(1);  // a new window shows itself when it starts
            if (holder.childCount() == 0) break;
            // The first child is taken each round, so the texts come out in the order in which the
            // windows are shown.
            auto* window = holder.GetChild(0)->gameObject().GetComponent<LevelUpConfig>();
            if (!window) break;
            texts.push_back(window->diamondText->text);
            reached_.push_back(window->levelText->text);
            EXPECT_TRUE(window->uiPopup && window->uiPopup->isShown());
            window->CloseWin();
            Frames(60);  // the hide runs, the window goes and the next one shows
        }
        return texts;
    }

    PlayerLevelUp* levelUp_ = nullptr;
    std::vector<std::string> reached_;  // what the windows Windows() closed said of their level
};

// `level` and `stored` are the state before `credited` is added; the next three are the expected
// results, and `windows` lists the diamond texts in order of appearance.
struct LadderCase {
    const char* name;
    int level, stored, credited;
    int levelAfter, storedAfter, diamonds;
    std::vector<std::string> windows;
};
// Found by GoogleTest through argument-dependent lookup; a failure then prints the case's name
// instead of raw bytes.
void PrintTo(const LadderCase& c, std::ostream* out) { *out << c.name; }

class PlayerLadderTest : public PlayerLevelUpTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(PlayerLadderTest, CreditingClimbsWhileTheExperienceIsMoreThanTheRowNeeds) {
    const LadderCase& c = GetParam();
    StartAt(c.level, c.stored);
    levelUp_->AddExperience(c.credited);
    EXPECT_EQ(GameData::PlayerLevel(), c.levelAfter);
    EXPECT_EQ(GameData::PlayerExperienceStore(), c.storedAfter);
    EXPECT_EQ(GameData::Diamonds(), c.diamonds);
    EXPECT_EQ(Windows(), c.windows);
}

// Traced by row: 80 + 50 = 130 passes 100 and leaves 30. 600 loses 100, then 200, and stops at
// level 2 because 300 is not more than 300; it pays 5 + 6 = 11. 301 passes row 2 with 1 left and
// no diamonds. 1000 - 300 = 700 exceeds the last row's 400 but stays, as there is no row to climb
// to.
INSTANTIATE_TEST_SUITE_P(
    Ladder, PlayerLadderTest,
    ::testing::Values(LadderCase{"past_the_first_row", 0, 80, 50, 1, 30, 5, {"+5"}},
                      LadderCase{"exactly_enough_stays", 0, 0, 100, 0, 100, 0, {}},
                      LadderCase{"two_rows_one_window_after_another", 0, 0, 600, 2, 300, 11, {"+5", "+6"}},
                      LadderCase{"a_row_that_is_not_gem_pays_nothing", 2, 0, 301, 3, 1, 0, {}},
                      LadderCase{"the_last_row_keeps_the_rest", 2, 0, 1000, 3, 700, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The ladder used to be read past its end: the last row is as far as a player climbs.
TEST_F(PlayerLevelUpTest, AtTheTopOfTheLadderTheRestIsStoredAndLoggedOnce) {
    StartAt(3, 350);
    levelUp_->AddExperience(100);
    levelUp_->AddExperience(100);
    EXPECT_EQ(GameData::PlayerLevel(), 3);
    // 350 + 100 + 100: nothing is subtracted, though the sum is above the 400 that row 3 names.
    EXPECT_EQ(GameData::PlayerExperienceStore(), 550);
    const auto lines = traces_.Records("log");
    // Two creditings reached the top, yet the line must appear once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("level 3 is the top of the level ladder (4 rows)") != std::string::npos;
                            }),
              1);
    StartAt(9, 0);  // a stored level past the ladder reads no row either
    levelUp_->AddExperience(100);
    EXPECT_EQ(GameData::PlayerLevel(), 9);
    EXPECT_EQ(GameData::PlayerExperienceStore(), 100);
}

// Global because the watcher is passed as a plain function pointer, which has nowhere to keep a
// counter. Tests reset it before they start watching.
int g_levelUpCommits = 0;
// Other kinds of write add 0, since the comparison is false for them.
void CountLevelUpCommit(std::string_view what) { g_levelUpCommits += what == "store commit"; }

// The diamonds, the level and the stored experience used to be three commits and more: a crash
// between them paid a level's diamonds again at the next crediting.
TEST_F(PlayerLevelUpTest, ACreditingIsOneCommitOfItsDiamondsLevelAndStoredExperience) {
    StartAt(0, 0);
    g_levelUpCommits = 0;
    // Watching starts after StartAt, whose own writes would otherwise be counted, and stops before
    // the expectations.
    engine::WriteBoundary::Watch(&CountLevelUpCommit);
    levelUp_->AddExperience(600);
    engine::WriteBoundary::Watch(nullptr);
    EXPECT_EQ(g_levelUpCommits, 1);
    // Read from the store by key, to show that the single commit carried all three values: 5 + 6
    // diamonds, level 2 and the 300 left over.
    EXPECT_EQ(engine::Prefs::GetInt("Diamonds", 0), 11);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerLevel", 0), 2);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerExperienceStore", 0), 300);
}

// 350 + 2147483647 does not fit a 32-bit int and would wrap to a negative number if simply added.
// The level is the ladder's last, so no climb lowers the sum first.
TEST_F(PlayerLevelUpTest, ExperienceBeyondTheWholeNumbersStopsAtTheLargestAndSaysSo) {
    StartAt(3, 350);
    levelUp_->AddExperience(2147483647);
    EXPECT_EQ(GameData::PlayerLevel(), 3);
    EXPECT_EQ(GameData::PlayerExperienceStore(), 2147483647);
    EXPECT_TRUE(traces_.Contains("log", "PlayerExperienceStore: 350 + 2147483647 is beyond the whole numbers kept"));
}

TEST_F(PlayerLevelUpTest, EveryRunStartsWithFiftyPendingCreditedAtTheFirstReturnToTheMenu) {
    StartAt(0, 80);
    EXPECT_EQ(GameData::PlayerExperience(), PlayerLevelUp::kFirstPendingExperience);
    // Two seconds at 60 frames a second, longer than the wait of an armed crediting, so the
    // untouched 50 shows that time alone does not start it.
    Frames(120);
    EXPECT_EQ(GameData::PlayerExperience(), 50) << "not armed before a return to the menu";

    AudioControl::InToMainRoom();
    EXPECT_TRUE(PlayerLevelUp::isShow);
    // One second and a frame, enough for the armed check to run. The pending 50 joins the stored
    // 80, and 130 passes row 0 with 30 left.
    Frames(61);
    EXPECT_EQ(GameData::PlayerExperience(), 0);
    EXPECT_FALSE(PlayerLevelUp::isShow);
    EXPECT_EQ(GameData::PlayerLevel(), 1);
    EXPECT_EQ(GameData::PlayerExperienceStore(), 30);
}

TEST_F(PlayerLevelUpTest, OnlyALiveLevelUpHearsTheReturnsToTheMenu) {
    ASSERT_NE(levelUp_, nullptr);
    EXPECT_EQ(AudioControl::MenuReturnListeners().Count(), 1u);
    // Removal must be immediate: no frame runs before the listener count is read. `levelUp_`
    // dangles from here on.
    engine::DestroyImmediate(&levelUp_->gameObject());
    EXPECT_EQ(AudioControl::MenuReturnListeners().Count(), 0u);
    AudioControl::InToMainRoom();  // tells nobody, and nothing arms
    EXPECT_FALSE(PlayerLevelUp::isShow);
}

TEST_F(PlayerLevelUpTest, ExperiencePendingDuringADuelWaitsForTheReturnToTheMenu) {
    StartAt(0, 80);
    AudioControl::InToMainRoom();
    AudioControl::InToPvPRoom();  // the duel scene is current before the next check
    // Three seconds, so several checks could have run; the 50 must stay pending rather than be
    // credited or dropped.
    Frames(180);
    EXPECT_EQ(GameData::PlayerExperience(), 50);
    EXPECT_EQ(GameData::PlayerLevel(), 0);

    AudioControl::InToMainRoom();
    Frames(61);
    EXPECT_EQ(GameData::PlayerExperience(), 0);
    EXPECT_EQ(GameData::PlayerLevel(), 1);
    // A single window shows that the two returns to the menu credited the 50 once.
    EXPECT_EQ(Windows(), std::vector<std::string>{"+5"});
}

TEST_F(PlayerLevelUpTest, NoMenuPageShownMeansNoCrediting) {
    // Hides the views that the level-up looks at to tell whether a menu page is open. The return
    // to the menu still arms it, but the experience has to stay pending.
    for (const auto& view : levelUp_->loseNameList) view->gameObject().SetActive(false);
    AudioControl::InToMainRoom();
    Frames(120);
    EXPECT_EQ(GameData::PlayerExperience(), 50);
}

TEST_F(PlayerLevelUpTest, WithoutAWindowTheSetupIsWarnedAboutAndNothingIsCredited) {
    // Clears the reference to the window that would be shown. The pending 50 must survive, so that
    // a broken setup does not cost the player experience.
    levelUp_->levelUp = {};
    AudioControl::InToMainRoom();
    Frames(61);
    EXPECT_TRUE(traces_.Contains("log", PlayerLevelUp::kMissingWindowWarning));
    EXPECT_EQ(GameData::PlayerExperience(), 50);
}

TEST_F(PlayerLevelUpTest, EachWindowNamesTheLevelItsDiamondsAreFor) {
    StartAt(0, 0);
    levelUp_->AddExperience(600);  // rows 0 and 1: to level 1 and on to level 2
    EXPECT_EQ(Windows(), (std::vector<std::string>{"+5", "+6"}));
    // Leaving row 0 reaches level 1, so each window names the row's index plus one. Both texts
    // differ although the climb was over before the first window opened.
    EXPECT_EQ(reached_, (std::vector<std::string>{"You reached level 1", "You reached level 2"}));
}

// 50 is below the 100 that row 0 needs, so no level is gained here and the text must appear
// without a window.
TEST_F(PlayerLevelUpTest, TheCreditedExperienceShowsBesideTheLevelForAFewSeconds) {
    StartAt(0, 0);
    const uifw::Text* gain = levelUp_->gainText.Get();
    ASSERT_NE(gain, nullptr);
    AudioControl::InToMainRoom();
    Frames(61);
    EXPECT_EQ(gain->text, "+50 XP");
    // The shown time in frames at 60 a second, plus one to step past its end.
    Frames(static_cast<int>(60 * PlayerLevelUp::kGainShownSeconds) + 1);
    EXPECT_EQ(gain->text, "");
}

TEST_F(PlayerLevelUpTest, TheWindowShowsItselfAndItsCloseButtonHidesIt) {
    StartAt(0, 0);
    // Called directly, without any experience: it pays row 0's 5 diamonds and opens the window by
    // itself.
    levelUp_->GetReward(0);
    Frames(1);
    EXPECT_TRUE(At("Main Menu/Level Up/LevelUp").GetComponent<uifw::Popup>()->isShown());
    EXPECT_EQ(At("Main Menu/Level Up/LevelUp/Diamonds").GetComponent<uifw::Text>()->text, "+5");
    // Neither pays nor queues a window: the diamonds stay at 5, and Windows() finds just the first
    // one.
    levelUp_->GetReward(2);  // not "Gem"
    EXPECT_EQ(GameData::Diamonds(), 5);
    EXPECT_EQ(Windows(), std::vector<std::string>{"+5"});
    EXPECT_EQ(levelUp_->transform().childCount(), 0u) << "the closed window is gone";
}

}  // namespace
