#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UiScreenshotTest.h"
#include "app/render/LoadingIndicator.h"
#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "uifw/popups/Popup.h"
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
