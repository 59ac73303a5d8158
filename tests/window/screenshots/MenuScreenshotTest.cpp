#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UiScreenshotTest.h"
#include "app/render/LoadingIndicator.h"
#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "uifw/popups/Popup.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using Pixel = PngImage::Pixel;

// The menu's backdrop.
constexpr Pixel kBackdrop{28, 33, 41, 255};
// The tool tip's card over the backdrop, and its text's colour.
constexpr Pixel kToolTipCard{14, 15, 17, 255};
constexpr Pixel kToolTipText{255, 217, 77, 255};
// The tutorial cards over the backdrop, and their titles' and buttons' text.
constexpr Pixel kTutorialCard{24, 26, 31, 255};
// Pixels of that white that a card's title and buttons make, more than the menu has there.
constexpr int kTutorialWhite = 3000;
constexpr const char* kOpenToolTip = "call PopupHub.OpenToolTip \"Ready\"\n";

// The window as a player opens it: the main menu's home page, at two window shapes.
class MenuScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }

    // Where a popup lands once it has grown in.
    engine::Rect PopupRect(const std::string& name, engine::Vector2 screen) {
        uifw::Popup* popup = uifw::PopupCatalogue::Get(name);
        if (!popup) {
            ADD_FAILURE() << "no " << name << " in the catalogue";
            return {};
        }
        popup->Show();
        Frames(30);
        return RectOf("Main Menu/Popups/" + name, screen);
    }

    static engine::Rect Inset(engine::Rect rect, float share) {
        return {rect.x + rect.width * share, rect.y + rect.height * share, rect.width * (1 - 2 * share),
                rect.height * (1 - 2 * share)};
    }

};

TEST_F(MenuScreenshotTest, TheHomePageShowsTheTopBarAndTheModeCardsAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {900, 900}}) {
        const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect coin = RectOf("Main Menu/Canvas/TopBar/Coin Icon", screen);
        const engine::Rect cards = RectOf("Main Menu/Canvas/Home/Modes", screen);
        const engine::Rect campaign = RectOf("Main Menu/Canvas/Home/Modes/Content/Campaign", screen);
        const engine::Rect duel = RectOf("Main Menu/Canvas/Home/Modes/Content/Duel", screen);
        std::string output;
        const auto shot = window.Take({.script = kCloseTutorial, .onRange = false, .frames = 10,
                                       .width = width, .height = height},
                                      output);
        ASSERT_TRUE(shot) << output;
        EXPECT_GT(PixelsLike(*shot, kCoinGold, coin), static_cast<int>(coin.width * coin.height * 0.3f))
            << "no coin in the top bar at " << width << "x" << height;
        // The first card stands in the middle of its list, and the next one is drawn where the
        // layout puts it.
        EXPECT_NEAR(campaign.x + campaign.width / 2, cards.x + cards.width / 2, 1.0f)
            << "the first card is not in the middle at " << width << "x" << height;
        // Inside the card even at its side scale of 0.8, clear of its picture and texts.
        const engine::Rect duelSide{duel.x + duel.width * 0.14f, duel.y + duel.height * 0.45f, duel.width * 0.1f,
                                    duel.height * 0.1f};
        EXPECT_LT(PixelsLike(*shot, kBackdrop, duelSide), static_cast<int>(duelSide.width * duelSide.height * 0.2f))
            << "no second card at " << width << "x" << height;
    }
}

TEST_F(MenuScreenshotTest, AnOpenToolTipShowsItsCardAndTextInTheMiddleAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {700, 1000}}) {
        const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect card = PopupRect("ToolTip", screen);
        std::string output;
        const auto shot = window.Take({.script = std::string(kCloseTutorial) + kOpenToolTip, .onRange = false,
                                       .frames = 30, .width = width, .height = height},
                                      output);
        ASSERT_TRUE(shot) << output;
        // Grown in, the card reaches out to near its corners.
        for (const engine::Rect corner : {engine::Rect{card.x + 4, card.y + 4, 8, 8},
                                          engine::Rect{card.x + card.width - 12, card.y + card.height - 12, 8, 8}})
            EXPECT_GT(PixelsLike(*shot, kToolTipCard, corner), 50) << "no card at its corner at " << width << "x" << height;
        EXPECT_GT(PixelsLike(*shot, kToolTipText, Inset(card, 0.1f)), 20) << "no text on the card at " << width << "x" << height;
    }
}

TEST_F(MenuScreenshotTest, AToolTipGrowsAndFadesInAsItShows) {
    const engine::Rect card = PopupRect("ToolTip", {1280, 720});
    std::string output;
    // Two frames into its show the tool tip is smaller than it will be, and see-through.
    const auto shot = window.Take({.script = std::string(kCloseTutorial) + kOpenToolTip, .onRange = false, .frames = 2},
                                  output);
    ASSERT_TRUE(shot) << output;
    const engine::Rect corner{card.x + 4, card.y + 4, 8, 8};
    EXPECT_EQ(PixelsLike(*shot, kToolTipCard, corner), 0) << "the card is at its full size already";
    EXPECT_LT(PixelsLike(*shot, kToolTipCard, Inset(card, 0.3f)), static_cast<int>(card.width * card.height * 0.4f * 0.4f * 0.5f))
        << "the card is opaque already";
}

// Each tutorial card as its step of the counter opens it: the card and its white title and
// buttons in the middle of the screen.
TEST_F(MenuScreenshotTest, EachTutorialCardIsShownOnItsStep) {
    struct Card {
        const char* popup;
        const char* script;  // from a fresh profile, whose counter opens the duel card first
    };
    const Card cards[] = {
        {"PvpToturial", "frames 1\n"},
        {"ShopTutorial", "frames 1\npress \"Main Menu/Popups/PvpToturial/Go\"\n"},
        {"PveTutorial", "key Escape\nwait 0.5\nset GameData.TutorialIndex 0\n"},
    };
    for (const Card& c : cards) {
        const engine::Rect card = PopupRect(c.popup, {1280, 720});
        std::string output;
        const auto shot = window.Take({.script = c.script, .onRange = false, .frames = 40}, output);
        ASSERT_TRUE(shot) << output;
        const engine::Rect corner{card.x + 4, card.y + 4, 8, 8};
        EXPECT_GT(PixelsLike(*shot, kTutorialCard, corner), 50) << "no card at its corner for " << c.popup;
        EXPECT_GT(PixelsLike(*shot, kWhite, Inset(card, 0.1f)), kTutorialWhite) << "no title or buttons on " << c.popup;
    }
    // With the card put away, what is under it has none of that white.
    const engine::Rect card = PopupRect("PvpToturial", {1280, 720});
    std::string output;
    const auto shot = window.Take({.script = kCloseTutorial, .onRange = false, .frames = 10}, output);
    ASSERT_TRUE(shot) << output;
    EXPECT_LT(PixelsLike(*shot, kWhite, Inset(card, 0.1f)), kTutorialWhite) << "the menu under the card is as white";
}

TEST_F(MenuScreenshotTest, TheLoadingIndicatorDimsTheMenuWhileTheRangeLoads) {
    // Pressed, the training card starts the range's load, which is built over a few frames:
    // on the first of them it is still loading.
    At("Main Menu/Canvas/Home/Modes/Content/Training");
    std::string output;
    const auto shot = window.Take({.script = std::string(kCloseTutorial) + "press \"Main Menu/Canvas/Home/Modes/Content/Training\"\n",
                                   .onRange = false, .frames = 1},
                                  output);
    ASSERT_TRUE(shot) << output;
    const engine::Rect middle{640 - 120, 360 - 120, 240, 240};
    EXPECT_GT(PixelsLike(*shot, Opaque(LoadingIndicator::kDotColour), middle), 100) << "no spinner in the middle";
    // The menu's backdrop shows only darkened.
    const engine::Rect screen{0, 0, 1280, 720};
    EXPECT_LT(PixelsLike(*shot, kBackdrop, screen), 1280 * 720 / 100) << "the menu is not dimmed";
}

}  // namespace

namespace {

// A new player's home page shows its mode cards with no lock on them, and the arsenal shows its
// level-30 rifles under a cover with the lock and its words.
TEST_F(MenuScreenshotTest, LocksCoverTheLevelThirtyRiflesAndNoModeCard) {
    const Pixel lockBody{120, 125, 135, 255};  // as the picture generator paints the padlock
    std::string output;
    auto shot = window.Take({.script = kCloseTutorial, .onRange = false, .frames = 10}, output);
    ASSERT_TRUE(shot) << output;
    // The duel card beside the first: a red card whose picture has no grey.
    EXPECT_LT(PixelsLike(*shot, lockBody, RectOf("Main Menu/Canvas/Home/Modes/Content/Duel", kScreen)), 20)
        << "a lock on the duel card";

    At("Main Menu/Canvas/Home").SetActive(false);
    At("Main Menu/Canvas/Arsenal").SetActive(true);
    shot = window.Take({.script = std::string(kCloseTutorial) + "press \"Main Menu/Canvas/TabBar/Arsenal Tab\"\nwait 0.5\n",
                        .onRange = false, .frames = 10},
                       output);
    ASSERT_TRUE(shot) << output;
    const std::string items = "Main Menu/Canvas/Arsenal/Arsenal Page/Weapon Panel/Items/";
    const Pixel words = Opaque({1, 0.8f, 0.35f, 1});
    for (const char* rifle : {"HQSR-2077", "Cheytac", "Barrett M82"}) {
        const std::string cover = items + rifle + "/Lock/Level Lock";
        EXPECT_TRUE(ShowsPicture(*shot, RectOf(cover + "/Icon", kScreen), "lock")) << rifle;
        EXPECT_GT(PixelsLike(*shot, words, RectOf(cover + "/Text", kScreen)), 40) << rifle << ": no words on the cover";
    }
    EXPECT_EQ(PixelsLike(*shot, words, RectOf(items + "L96", kScreen)), 0) << "the L96 is covered";
}

}  // namespace

namespace {

// The level-up window names the level reached, and the experience just credited shows beside
// the player's level in the top bar.
TEST_F(MenuScreenshotTest, ALevelUpNamesItsLevelAndTheCreditedExperienceShowsOnTheTopBar) {
    std::string error;
    const engine::Template* levelUp = world_->content().FindTemplate("LevelUp", error);
    ASSERT_NE(levelUp, nullptr) << error;
    engine::Instantiate(*levelUp, &At("Main Menu/Level Up").transform());
    Frames(30);
    std::string output;
    const auto shot = window.Take({.script = std::string(kCloseTutorial) +
                                              "set GameData.PlayerLevel 4\nset GameData.PlayerExperienceStore 200\n"
                                              "set GameData.PlayerExperience 30\nsend \"Back To Level Select\"\nwait 1.5\n",
                                    .onRange = false, .frames = 10},
                                   output);
    ASSERT_TRUE(shot) << output;
    const Pixel reached = Opaque({1, 0.85f, 0.3f, 1});
    const uifw::Popup& window = *At("Main Menu/Level Up/LevelUp").GetComponent<uifw::Popup>();
    const Pixel gain = DimmedBy(Opaque({0.55f, 0.9f, 1, 1}), window);  // under the window's dim
    EXPECT_GT(PixelsLike(*shot, reached, RectOf("Main Menu/Level Up/LevelUp/Level", kScreen)), 100) << "no level named";
    EXPECT_GT(PixelsLike(*shot, gain, RectOf("Main Menu/Canvas/TopBar/Experience Gain", kScreen)), 50) << "no +30 XP";
}

}  // namespace

namespace {

// The open page's tab carries the glow's bar under its word and the others do not; the
// carousel's bar has a handle of one card of the four.
TEST_F(MenuScreenshotTest, TheOpenPagesTabIsMarkedAndTheCarouselBarShowsOneCardsShare) {
    const Pixel glowBar{255, 190, 60, 255};  // the tab_selected picture's bar
    std::string output;
    const auto shot = window.Take({.script = kCloseTutorial, .onRange = false, .frames = 10}, output);
    ASSERT_TRUE(shot) << output;
    const engine::Rect home = RectOf("Main Menu/Canvas/TabBar/Home Tab", kScreen);
    const engine::Rect profile = RectOf("Main Menu/Canvas/TabBar/Profile Tab", kScreen);
    EXPECT_GT(PixelsLike(*shot, glowBar, home), static_cast<int>(home.width * 3)) << "the open tab is not marked";
    EXPECT_EQ(PixelsLike(*shot, glowBar, profile), 0) << "a closed tab is marked";
    // The handle: the bar's white, a quarter of its length.
    const engine::Rect bar = RectOf("Main Menu/Canvas/Home/ModesBar", kScreen);
    const engine::Rect line{bar.x, bar.y + bar.height / 2, bar.width, 1};
    EXPECT_NEAR(PixelsLike(*shot, Pixel{247, 247, 247, 255}, line), bar.width / 4, bar.width * 0.02f);
}

}  // namespace

namespace {

// The campaign tutorial's Go opens the level selection: its title and its first level's entry
// are on the screen (the next step's card comes up over its middle).
TEST_F(MenuScreenshotTest, TheCampaignTutorialsGoOpensTheLevelSelection) {
    PopupRect("PVE - Level Selection", kScreen);
    const engine::Rect title = RectOf("Main Menu/Popups/PVE - Level Selection/Title", kScreen);
    const engine::Rect first = RectOf("Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 1/Number", kScreen);
    std::string output;
    const auto shot = window.Take({.script = "set GameData.TutorialIndex 0\nframes 2\npress \"Main Menu/Popups/PveTutorial/Go\"\n"
                                             "wait 1\n",
                                   .onRange = false, .frames = 10},
                                  output);
    ASSERT_TRUE(shot) << output;
    const uifw::Popup& nextCard = *uifw::PopupCatalogue::Get("PvpToturial");  // its dim lies over the selection
    EXPECT_GT(PixelsLike(*shot, DimmedBy(kWhite, nextCard), title), 100) << "no level selection";
    EXPECT_GT(PixelsLike(*shot, DimmedBy(kWhite, nextCard), first), 40) << "no level 1 in the selection";
}

}  // namespace
