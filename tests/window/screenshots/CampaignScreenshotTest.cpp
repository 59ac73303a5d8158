#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "UiScreenshotTest.h"
#include "engine/core/GameObject.h"
#include "game/data/LevelAsset.h"
#include "game/data/PveRecordManager.h"
#include "game/ui/PopupHub.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using Pixel = PngImage::Pixel;

// The star bar's track and marks, its fill, the wind arrow, the HUD's white numbers and grey
// titles.
constexpr Pixel kStarLit{255, 204, 51, 255};
constexpr Pixel kWindArrow{153, 217, 255, 255};
constexpr Pixel kHudTitle{204, 204, 204, 255};
constexpr Pixel kStarScore{255, 217, 77, 255};  // the level card's star scores
constexpr Pixel kScopeAdvice{191, 230, 255, 255};  // the level card's recommended scope

// Level 1 won at 35 and two stars at 50: the first completed with two stars, the second open.
constexpr const char* kLevel1WithTwoStars = "set PveRecordManager.record[1].Star 2\nset PveRecordManager.record[2].Status 1\n";
constexpr const char* kStartLevel1 =
    "call PopupHub.Open \"PVE - Level Selection\"\nwait 1\n"
    "press \"Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 1\"\nwait 1\n"
    "press \"Main Menu/Popups/PVE - Level Info/Start\"\nwait 1\n";
constexpr const char* kSelection = "Main Menu/Popups/PVE - Level Selection/Levels/Content/";
constexpr const char* kWin = "Main Menu/Popups/PVE - Settlement Win/";
constexpr const char* kInfo = "Main Menu/Popups/PVE - Level Info/";
constexpr const char* kFail = "Main Menu/Popups/PVE - Settlement Fail/";
constexpr const char* kPause = "Main Menu/Popups/PVE - Pause/";

// The campaign's screens: the level selection and card, the HUD of level 1, its settlements and
// its pause card.
class CampaignScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }

    std::string Take(const std::string& script, int frames) {
        std::string output;
        shot_ = window.Take({.script = std::string(kCloseTutorial) + script, .onRange = false, .frames = frames}, output);
        return output;
    }
    // The share of the element's pixels that are near the colour.
    float Share(const std::string& path, Pixel colour) {
        const engine::Rect rect = RectOf(path, kScreen);
        return static_cast<float>(PixelsLike(*shot_, colour, rect)) / (rect.width * rect.height);
    }

    // The colour at the middle of the element.
    Pixel Middle(const std::string& path) {
        const engine::Rect rect = RectOf(path, kScreen);
        return shot_->At(static_cast<int>(rect.x + rect.width / 2),
                         shot_->height() - static_cast<int>(rect.y + rect.height / 2));
    }
    static int Distance(Pixel a, Pixel b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }
    // A star toggle is lit when its middle is the warm colour of the star, not its grey socket.
    ::testing::AssertionResult StarsAre(const std::string& stars, std::array<bool, 3> lit) {
        for (int i = 0; i < 3; ++i) {
            const Pixel at = Middle(stars + "Star " + std::to_string(i + 1));
            const bool warm = at[0] > at[2] + 10;
            if (warm != lit[i])
                return ::testing::AssertionFailure() << stars << "Star " << i + 1 << " is " << (warm ? "lit" : "not lit")
                                                     << " (" << +at[0] << ", " << +at[1] << ", " << +at[2] << ")";
        }
        return ::testing::AssertionSuccess();
    }

    std::optional<PngImage> shot_;
    Pve::LevelAsset chosenLevel_;  // the level a test makes current, all zero unless it says
};

TEST_F(CampaignScreenshotTest, TheSelectionShowsEachLevelsStarsOrItsLock) {
    Pve::PveRecordManager::CompleteRecord(1, 2);
    engine::FindObjectOfType<PopupHub>()->Open(PopupHub::kLevelSelection);
    Frames(40);
    const std::string output = Take(std::string(kLevel1WithTwoStars) + "call PopupHub.Open \"PVE - Level Selection\"\n", 40);
    ASSERT_TRUE(shot_) << output;
    EXPECT_TRUE(StarsAre(std::string(kSelection) + "Level 1/Stars/", {true, true, false}));
    EXPECT_TRUE(StarsAre(std::string(kSelection) + "Level 2/Stars/", {false, false, false}));
    // Stars shown for display only are drawn dimmed, as every widget that takes no input is.
    EXPECT_GT(Distance(Middle(std::string(kSelection) + "Level 1/Stars/Star 1"),
                       Middle(std::string(kSelection) + "Level 1/Stars/Star 3")), 100)
        << "a lit star looks like an unlit one";
    // A locked entry shows its lock and word where the stars would be, drawn over its background.
    const Pixel background = Middle(std::string(kSelection) + "Level 3");  // between its number and its lock
    EXPECT_LT(Share(std::string(kSelection) + "Level 3/Lock/Text", background), 0.95f) << "level 3 has no lock";
}

TEST_F(CampaignScreenshotTest, TheHudShowsTheGoalTheLimitTheWindAndTheStarBarWithItsMarks) {
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&chosenLevel_);
    Load("Level - 1");
    // The wind's direction is drawn at random as the level starts: the arrow is stood upright, so
    // that it fills its box whatever the draw.
    const std::string output = Take(std::string(kStartLevel1) + "call PveCtrl.NotifyHit 40\n"
                                    "set \"Level - 1/Canvas/Wind/Arrow:Transform.localEulerAngles.z\" 0\n",
                                    10);
    ASSERT_TRUE(shot_) << output;
    EXPECT_GT(Share("Level - 1/Canvas/Target/Value", kWhite), 0.01f) << "no target score";
    EXPECT_GT(Share("Level - 1/Canvas/Limit/Title", kHudTitle), 0.02f) << "no limit title";
    EXPECT_GT(Share("Level - 1/Canvas/Limit/Value", kWhite), 0.01f) << "no bullets left";
    EXPECT_GT(Share("Level - 1/Canvas/Wind/Arrow", kWindArrow), 0.5f) << "no wind arrow";
    EXPECT_GT(Share("Level - 1/Canvas/Wind/Value", kWhite), 0.01f) << "no wind speed";
    // 40 of the three stars' 65 fills the bar past the first mark (0.3 at 35) and not to the second.
    const engine::Rect bar = RectOf("Level - 1/Canvas/Stars", kScreen);
    const engine::Rect filled{bar.x + 4, bar.y + 4, bar.width * 0.3f - 8, bar.height - 8};
    const engine::Rect empty{bar.x + bar.width * 0.6f + 6, bar.y + 4, bar.width * 0.4f - 12, bar.height - 8};
    EXPECT_GT(PixelsLike(*shot_, kBarFill, filled), static_cast<int>(filled.width * filled.height * 0.9f));
    EXPECT_GT(PixelsLike(*shot_, kStarLit, empty), static_cast<int>(empty.width * empty.height * 0.9f));
    // The marks stand out above the bar.
    for (const char* mark : {"Mark 1", "Mark 2", "Mark 3"}) {
        const engine::Rect at = RectOf("Level - 1/Canvas/Stars/" + std::string(mark), kScreen);
        const engine::Rect above{at.x, bar.y + bar.height + 1, at.width, at.y + at.height - bar.y - bar.height - 1};
        EXPECT_GT(PixelsLike(*shot_, kStarLit, above), 0) << mark << " does not show";
    }
}

TEST_F(CampaignScreenshotTest, TheWinSettlementShowsItsStarsAndButtons) {
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&chosenLevel_);
    uifw::PopupCatalogue::Get("PVE - Settlement Win")->Show();
    Frames(30);
    // 50 points over the ten bullets: a win with two stars.
    std::string script = std::string(kStartLevel1) + "call PveCtrl.NotifyHit 50\n";
    for (int shot = 1; shot < 10; ++shot) script += "call PveCtrl.NotifyHit 0\n";
    const std::string output = Take(script, 40);
    ASSERT_TRUE(shot_) << output;
    EXPECT_TRUE(StarsAre(std::string(kWin) + "Stars/", {true, true, false}));
    EXPECT_GT(Share(std::string(kWin) + "Score", kWhite), 0.01f) << "no score";
    for (const char* button : {"Leave", "Next"})
        EXPECT_GT(Share(std::string(kWin) + button, kWhite), 0.02f) << "no " << button << " button";
}

// Each card shows its texts and its buttons, laid out as the fixture's copy of it says.
TEST_F(CampaignScreenshotTest, TheLevelCardTheFailSettlementAndThePauseCardShowTheirTextsAndButtons) {
    struct Card {
        const char* popup;
        const char* root;
        std::string script;
        std::vector<std::pair<const char*, Pixel>> shown;  // texts and buttons, and a colour of each
    };
    std::string failLevel1 = kStartLevel1;
    for (int shot = 0; shot < 10; ++shot) failLevel1 += "call PveCtrl.NotifyHit 0\n";
    const Card cards[] = {
        {"PVE - Level Info", kInfo,
         "call PopupHub.Open \"PVE - Level Selection\"\nwait 1\npress \"Main Menu/Popups/PVE - Level Selection/Levels/Content/"
         "Level 1\"\nwait 1\n",
         {{"Stage", kWhite}, {"Goal", kWhite}, {"Star 1", kStarScore}, {"Star 2", kStarScore}, {"Star 3", kStarScore},
          {"Scope", kScopeAdvice}, {"Start", kWhite}}},
        {"PVE - Settlement Fail", kFail, failLevel1,
         {{"Stage", kWhite}, {"Score", kWhite}, {"Amount", kWhite}, {"Offer", kWhite}, {"Continue", kWhite},
          {"Leave", kWhite}, {"Retry", kWhite}}},
        {"PVE - Pause", kPause, std::string(kStartLevel1) + "call PopupHub.OpenPvePause\nwait 1\n",
         {{"Resume", kWhite}, {"Quit", kWhite}}},
    };
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&chosenLevel_);
    for (const Card& card : cards) {
        uifw::PopupCatalogue::Get(card.popup)->Show();
        Frames(30);
        const std::string output = Take(card.script, 40);
        ASSERT_TRUE(shot_) << card.popup << ": " << output;
        for (const auto& [element, colour] : card.shown)
            EXPECT_GT(Share(std::string(card.root) + element, colour), 0.01f) << card.popup << ": no " << element;
    }
}

}  // namespace

namespace {

// A three-star win shows the won star's picture three times; the selection shows a level's won
// stars as that picture and the rest as the empty socket's, both as shaped pictures.
TEST_F(CampaignScreenshotTest, TheStarsAreThePicturesOfWonAndOfEmptyStars) {
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&chosenLevel_);
    uifw::PopupCatalogue::Get("PVE - Settlement Win")->Show();
    Frames(30);
    std::string output = Take(std::string(kStartLevel1) + "call PveCtrl.NotifyHit 65\n", 40);
    ASSERT_TRUE(shot_) << output;
    for (const char* star : {"Star 1", "Star 2", "Star 3"})
        EXPECT_TRUE(ShowsPicture(*shot_, RectOf(std::string(kWin) + "Stars/" + star, kScreen), "star_full")) << star;

    Pve::PveRecordManager::CompleteRecord(1, 2);
    engine::FindObjectOfType<PopupHub>()->Open(PopupHub::kLevelSelection);
    Frames(40);
    output = Take(std::string(kLevel1WithTwoStars) + "call PopupHub.Open \"PVE - Level Selection\"\n", 40);
    ASSERT_TRUE(shot_) << output;
    const std::string stars = std::string(kSelection) + "Level 1/Stars/";
    EXPECT_TRUE(ShowsPicture(*shot_, RectOf(stars + "Star 1", kScreen), "star_full"));
    EXPECT_TRUE(ShowsPicture(*shot_, RectOf(stars + "Star 2", kScreen), "star_full"));
    EXPECT_TRUE(ShowsPicture(*shot_, RectOf(stars + "Star 3", kScreen), "star_empty"));
    EXPECT_FALSE(ShowsPicture(*shot_, RectOf(stars + "Star 3", kScreen), "star_full"));
}

// Level 1's card: a star picture beside each star score, and the coins of a win beside a coin.
TEST_F(CampaignScreenshotTest, TheLevelCardShowsItsStarsAndItsReward) {
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&chosenLevel_);
    uifw::PopupCatalogue::Get("PVE - Level Info")->Show();
    Frames(30);
    const std::string output = Take(
        "call PopupHub.Open \"PVE - Level Selection\"\nwait 1\npress \"Main Menu/Popups/PVE - Level Selection/Levels/Content/"
        "Level 1\"\nwait 1\n",
        40);
    ASSERT_TRUE(shot_) << output;
    EXPECT_TRUE(ShowsPicture(*shot_, RectOf(std::string(kInfo) + "Star 1/Star 1", kScreen), "star_full"));
    for (const char* star : {"Star 1", "Star 2", "Star 3"})
        EXPECT_TRUE(ShowsPicture(*shot_, RectOf(std::string(kInfo) + "Star 3/" + star, kScreen), "star_full")) << star;
    EXPECT_TRUE(ShowsPicture(*shot_, RectOf(std::string(kInfo) + "Reward/Coin", kScreen), "coin"));
    EXPECT_GT(Share(std::string(kInfo) + "Reward", kStarScore), 0.01f) << "no reward";
}

// The fail settlement of a level whose next is locked: Retry beside Levels, no Next, and the
// continue offer inside the card.
TEST_F(CampaignScreenshotTest, AFailedLevelOffersRetryAndNoNextWhileTheNextIsLocked) {
    chosenLevel_.level = 1;
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&chosenLevel_);
    uifw::PopupCatalogue::Get("PVE - Settlement Fail")->Show();
    Frames(30);
    std::string failLevel1 = kStartLevel1;
    for (int shot = 0; shot < 10; ++shot) failLevel1 += "call PveCtrl.NotifyHit 0\n";
    const std::string output = Take(failLevel1, 40);
    ASSERT_TRUE(shot_) << output;
    const Pixel retry = Opaque({0.85f, 0.55f, 0.15f, 1});
    EXPECT_GT(Share(std::string(kFail) + "Retry", retry), 0.5f) << "no Retry button";
    EXPECT_GT(Share(std::string(kFail) + "Retry", kWhite), 0.02f) << "Retry has no label";
    // Where Next would stand (Retry's place moved right by as far as Levels is left of it) there
    // is only the card.
    const engine::Rect leave = RectOf(std::string(kFail) + "Leave", kScreen);
    engine::Rect next = RectOf(std::string(kFail) + "Retry", kScreen);
    next.x += next.x - leave.x;
    const Pixel card = Opaque({0.09f, 0.1f, 0.12f, 1});
    EXPECT_GT(static_cast<float>(PixelsLike(*shot_, card, next)) / (next.width * next.height), 0.9f) << "a Next button shows";
    // The offer's words stay inside the card: nothing white beside it, left or right of the card.
    const engine::Rect popup = RectOf(std::string(kFail).substr(0, std::string(kFail).size() - 1), kScreen);
    const engine::Rect offer = RectOf(std::string(kFail) + "Offer", kScreen);
    EXPECT_EQ(PixelsLike(*shot_, kWhite, {popup.x - 60, offer.y, 60, offer.height}), 0) << "the offer runs out at the left";
    EXPECT_EQ(PixelsLike(*shot_, kWhite, {popup.x + popup.width, offer.y, 60, offer.height}), 0) << "the offer runs out at the right";
}

}  // namespace
