#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using Pixel = PngImage::Pixel;

// The wheel's two sector colours and its pointer's red, as the picture generator paints them.
constexpr Pixel kSectorGold{235, 190, 80, 255};
constexpr Pixel kSectorRed{190, 70, 50, 255};
constexpr Pixel kPointerRed{230, 60, 50, 255};
// The prize card and its message.
constexpr Pixel kPrizeCard{13, 13, 15, 255};
constexpr Pixel kPrizeText{255, 217, 77, 255};

constexpr const char* kWheel = "Main Menu/Popups/Fortune Wheel/Free Wheel";

// The free wheel opened from the menu's card, spun, stopped and come to rest, with the prize
// popup over it.
class WheelScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override {
        OpenScene("Main Menu");
        // OpenScene's skip ends only OpenScene; without this return the popups would be looked up
        // with no scene loaded.
        if (IsSkipped()) return;
        for (const char* name : {"Fortune Wheel", "Wheel Prize"}) {
            uifw::Popup* popup = uifw::PopupCatalogue::Get(name);
            ASSERT_NE(popup, nullptr) << "no " << name << " in the catalogue";
            // RectOf finds only what the layout collects, so both popups must be showing here
            // before the test measures them.
            popup->Show();
        }
        Frames(30);
    }

    static constexpr const char* kScript =
        "frames 2\npress \"Main Menu/Popups/PvpToturial/Next\"\nwait 0.5\n"
        "press \"Main Menu/Popups/ShopTutorial/Next\"\nwait 0.5\n"
        "press \"Main Menu/Canvas/Home/Modes/Content/Fortune Wheel\"\nwait 0.5\n"
        "press \"Main Menu/Popups/Fortune Wheel/Free Wheel/Spin\"\nwait 1.2\n"
        "press \"Main Menu/Popups/Fortune Wheel/Free Wheel/Stop\"\nwait 8\n"
        "expect \"Main Menu/Popups/Fortune Wheel/Free Wheel/Board:Spinner._speed\" == 0\n"
        "expect popup \"show Wheel Prize\"\n";
};

TEST_F(WheelScreenshotTest, AWheelAtRestShowsItsSectorsPointerAndPrizeOnTopAndThePrizePopup) {
    const engine::Rect board = RectOf(std::string(kWheel) + "/Board", kScreen);
    const engine::Rect pointer = RectOf(std::string(kWheel) + "/Board/Pointer", kScreen);
    const engine::Rect card = RectOf("Main Menu/Popups/Wheel Prize", kScreen);
    const engine::Rect message = RectOf("Main Menu/Popups/Wheel Prize/Message", kScreen);
    const float middleX = board.x + board.width / 2, middleY = board.y + board.height / 2;
    // The sector under the pointer, at rest upright: its icon and, below it, its amount.
    const engine::Rect topSector{middleX - 60, middleY + 150 - 60, 120, 120};
    // Spans 100 to 130 pixels above the wheel's middle, the lower part of topSector, which spans
    // 90 to 210.
    const engine::Rect amount{middleX - 40, middleY + 150 - 50, 80, 30};
    // Starts 20 pixels in from the board's left edge and ends 60 short of its middle, to stay off
    // the rim and the hub.
    const engine::Rect leftHalf{board.x + 20, middleY - 60, board.width / 2 - 80, 120};
    std::string output;
    const auto shot = window.Take({.script = kScript, .onRange = false, .frames = 30}, output);
    ASSERT_TRUE(shot) << output;

    EXPECT_GT(PixelsLike(*shot, kSectorGold, leftHalf), 1000) << "no gold sectors on the wheel";
    EXPECT_GT(PixelsLike(*shot, kSectorRed, leftHalf), 1000) << "no red sectors on the wheel";
    EXPECT_GT(PixelsLike(*shot, kPointerRed, pointer), 200) << "no pointer above the wheel";
    EXPECT_GT(PixelsLike(*shot, kWhite, amount), 20) << "no amount on the sector under the pointer";
    // Gold and red are 195 apart over the channels, so no pixel is near both and counted twice.
    const int disc = PixelsLike(*shot, kSectorGold, topSector) + PixelsLike(*shot, kSectorRed, topSector);
    // The square holds 14400 pixels, and fewer than 12960 may be plain sector colour; the rest has
    // to be something drawn over it.
    EXPECT_LT(disc, static_cast<int>(topSector.width * topSector.height * 0.9f)) << "no icon on the sector under the pointer";
    EXPECT_GT(PixelsLike(*shot, kPrizeCard, {card.x + 4, card.y + 4, 8, 8}), 40) << "no prize card";
    EXPECT_GT(PixelsLike(*shot, kPrizeText, message), 80) << "the prize card says nothing";
}

}  // namespace

namespace {

// The wheel at rest after its first spin: the top bar's coin counter shows above the popup, only
// Spin shows and it says the next spin takes a video, and the prize card lies clear of it.
TEST_F(WheelScreenshotTest, AtRestOnlySpinShowsSayingItTakesAVideoAndTheCoinCounterAndSpinAreClear) {
    At(std::string(kWheel) + "/Stop").SetActive(false);
    const engine::Rect coin = RectOf("Main Menu/Canvas/TopBar/Coin Icon", kScreen);
    const engine::Rect spin = RectOf(std::string(kWheel) + "/Spin", kScreen);
    const engine::Rect card = RectOf("Main Menu/Popups/Wheel Prize", kScreen);
    std::string output;
    const auto shot = window.Take({.script = kScript, .onRange = false, .frames = 30}, output);
    ASSERT_TRUE(shot) << output;
    // The counter shows through the wheel's dim, where the popup once covered it.
    const Pixel dimmedGold = DimmedBy(kCoinGold, *uifw::PopupCatalogue::Get("Fortune Wheel"));
    EXPECT_GT(PixelsLike(*shot, dimmedGold, coin), static_cast<int>(coin.width * coin.height * 0.3f))
        << "the coin counter is covered";
    const Pixel spinGreen = Opaque({0.2f, 0.55f, 0.25f, 1});
    const Pixel stopRed = Opaque({0.6f, 0.2f, 0.2f, 1});
    EXPECT_GT(PixelsLike(*shot, spinGreen, spin), static_cast<int>(spin.width * spin.height * 0.4f)) << "no Spin";
    EXPECT_GT(PixelsLike(*shot, kWhite, spin), 400) << "Spin has no words (\"Spin (video)\")";
    EXPECT_EQ(PixelsLike(*shot, stopRed, spin), 0) << "Stop shows where Spin is";
    const bool apart = card.x + card.width <= spin.x || spin.x + spin.width <= card.x || card.y + card.height <= spin.y ||
                       spin.y + spin.height <= card.y;
    EXPECT_TRUE(apart) << "the prize card lies over Spin";
}

}  // namespace
