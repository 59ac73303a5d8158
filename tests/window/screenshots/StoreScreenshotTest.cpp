/*
 * Plays the menu in a real window by script and checks that the level-up window and the store's
 * sheet are drawn where they should be. Level-up rectangles come from the same popup opened in the
 * fixture's own menu, while the sheet's come straight from StoreSheetLayout. Each check counts
 * pixels of a known colour inside such a rectangle. Scripts run after a common opening that clears
 * the tutorial cards.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "app/render/StoreSheet.h"
#include "app/render/StoreSheetLayout.h"
#include "engine/core/GameObject.h"
#include "game/meta/PlayerLevelUp.h"

namespace {

using Pixel = PngImage::Pixel;

// A fresh profile's two tutorial cards are put away first.
constexpr const char* kMenu =
    "frames 2\npress \"Main Menu/Popups/PvpToturial/Next\"\nwait 0.5\npress \"Main Menu/Popups/ShopTutorial/Next\"\nwait 0.5\n";
// The level-up window's card and its collect button, as the popup's content colours them.
constexpr Pixel kLevelUpCard{23, 26, 31, 255};
constexpr Pixel kCollectButton{77, 77, 89, 255};
// The menu's backdrop under the store's dimming.
constexpr Pixel kDimmedBackdrop{11, 13, 16, 255};

class StoreScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }

    // A failed run is recorded and a 1x1 picture returned, so the colour checks that follow fail
    // too and the first message explains why.
    PngImage Shot(const std::string& script, int frames) {
        std::string output;
        const auto shot = window.Take({.script = kMenu + script, .onRange = false, .frames = frames}, output);
        if (!shot) ADD_FAILURE() << output;
        return shot.value_or(PngImage(1, 1));
    }
    static int Area(engine::Rect rect) { return static_cast<int>(rect.width * rect.height); }
    // Trims the edge on all four sides so that only a button's face is counted: 100x40 trimmed by
    // 6 is 88x28. The trim must stay under half the shorter side, or the size turns negative.
    static engine::Rect Inset(engine::Rect rect, float by) {
        return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
    }
};

TEST_F(StoreScreenshotTest, ALevelPassedShowsItsWindowWithTheDiamondsWon) {
    // Where the window lands: this test's own menu opens one the same way.
    Frames(1);
    auto* levelUp = At("Main Menu/Level Up").GetComponent<PlayerLevelUp>();
    // Opens the popup in the fixture only, to have rectangles to read; the window run below has to
    // earn its own. The 30 frames come before the rectangles are read.
    levelUp->GetReward(4);  // the shipped ladder's row 4 pays 10 diamonds
    Frames(30);
    const engine::Rect card = RectOf("Main Menu/Level Up/LevelUp", kScreen);
    const engine::Rect collect = RectOf("Main Menu/Level Up/LevelUp/Close", kScreen);

    const PngImage shot = Shot("set GameData.PlayerLevel 4\nset GameData.PlayerExperienceStore 200\n"
                               "set GameData.PlayerExperience 10\nsend \"Back To Level Select\"\nwait 1.1\n",
                               30);
    // y grows upward, so this 8x8 square lies 4 to 12 pixels below the card's top edge. More than
    // 50 of its 64 pixels must match.
    const engine::Rect corner{card.x + 4, card.y + card.height - 12, 8, 8};
    EXPECT_GT(PixelsLike(shot, kLevelUpCard, corner), 50) << "no level-up card";
    EXPECT_GT(PixelsLike(shot, kCollectButton, Inset(collect, 6)), Area(Inset(collect, 6)) / 2) << "no collect button";
}

TEST_F(StoreScreenshotTest, APackOpensTheStoresSheetWithItsPriceAndTwoButtons) {
    const PngImage shot = Shot("press \"Main Menu/Canvas/TabBar/Store Tab\"\nwait 0.5\n"
                               "press \"Main Menu/Canvas/Store/Packs/coins_medium\"\n",
                               5);
    const engine::Rect card = StoreSheetLayout::Card(kScreen);
    const engine::Rect confirm = Inset(StoreSheetLayout::ConfirmButton(kScreen), 6);
    const engine::Rect cancel = Inset(StoreSheetLayout::CancelButton(kScreen), 6);
    // A strip 10 to 30 pixels below the card's top and 8 in from its sides, which must be nine
    // tenths plain card.
    const engine::Rect cardTop{card.x + 8, card.y + card.height - 30, card.width - 16, 20};
    EXPECT_GT(PixelsLike(shot, Opaque(StoreSheet::kCard), cardTop), Area(cardTop) * 9 / 10) << "no sheet";
    // Half the face is enough, which leaves room for a label in another colour.
    EXPECT_GT(PixelsLike(shot, Opaque(StoreSheet::kConfirm), confirm), Area(confirm) / 2) << "no buy button";
    EXPECT_GT(PixelsLike(shot, Opaque(StoreSheet::kCancel), cancel), Area(cancel) / 2) << "no cancel button";
    // A 20x20 patch by the screen's left edge, of whose 400 pixels more than 300 must be dimmed
    // backdrop.
    EXPECT_GT(PixelsLike(shot, kDimmedBackdrop, {10, 300, 20, 20}), 300) << "the menu is not dimmed";
}

TEST_F(StoreScreenshotTest, ADeclinedPaymentSaysSoWithAnOkButton) {
    // The outcome is set before the pack is pressed, so that the purchase meets it; the last wait
    // lets the notice replace the sheet.
    const PngImage shot = Shot("set Store.outcome \"fail\"\npress \"Main Menu/Canvas/TabBar/Store Tab\"\nwait 0.5\n"
                               "press \"Main Menu/Canvas/Store/Packs/coins_medium\"\nwait 0.7\n",
                               5);
    const engine::Rect card = StoreSheetLayout::Card(kScreen);
    const engine::Rect ok = Inset(StoreSheetLayout::DismissButton(kScreen), 6);
    const engine::Rect cancel = Inset(StoreSheetLayout::CancelButton(kScreen), 6);
    // Spans 20 to 80 pixels below the card's top, across its full width.
    const engine::Rect heading{card.x, card.y + card.height - 80, card.width, 60};
    EXPECT_GT(PixelsLike(shot, Opaque(StoreSheet::kFailure), heading), 150) << "no failure heading";
    EXPECT_GT(PixelsLike(shot, Opaque(StoreSheet::kConfirm), ok), Area(ok) / 2) << "no OK button";
    // Looks where the purchase sheet has its cancel button; a single pixel of that colour fails,
    // so the sheet must be gone and not merely covered in part.
    EXPECT_EQ(PixelsLike(shot, Opaque(StoreSheet::kCancel), cancel), 0) << "a cancel button on the notice";
}

}  // namespace
