#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "app/render/AdLayout.h"
#include "app/render/AdOverlay.h"
#include "app/render/BannerPainter.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

// Escape closes the tutorial a fresh profile opens first; by then the network is up and the menu's
// ads (AdmobAds in the menu scene: the banner at the bottom) are loading. The viewer waits for
// the close button, as a player at the window does.
constexpr const char* kMenuWithAds = "set Ads.viewer \"player\"\nkey Escape\nwait 2\n";

// The ad network's views on the main menu, drawn by the window over the game.
class AdScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }

    PngImage Shot(const std::string& script) {
        std::string output;
        const auto shot = window.Take({.script = kMenuWithAds + script, .onRange = false, .frames = 2}, output);
        if (!shot) ADD_FAILURE() << output;
        return shot.value_or(PngImage(1, 1));
    }

    static int Area(engine::Rect rect) { return static_cast<int>(rect.width * rect.height); }
    // The strip left of the close button, where the countdown is written.
    static engine::Rect CountdownStrip() {
        const engine::Rect close = AdLayout::CloseButton(kScreen);
        return {close.x - 320, close.y, 300, close.height};
    }
};

TEST_F(AdScreenshotTest, ARewardedVideoCoversEverythingWithItsCountdownAndCloseButton) {
    const engine::Rect close = AdLayout::CloseButton(kScreen);
    // Below the ad's picture, where the menu has its tab bar.
    const engine::Rect bottom{0, 0, kScreen.x, AdLayout::Picture(kScreen).y};
    const PngImage playing = Shot("call AdManager.ShowRv\nwait 1\n");
    EXPECT_GT(PixelsLike(playing, Opaque(AdOverlay::kBackdrop), bottom), Area(bottom) * 95 / 100)
        << "the menu shows through the ad";
    EXPECT_GT(PixelsLike(playing, Opaque(AdOverlay::kCloseDisc), close), Area(close) / 2) << "no close button";
    EXPECT_GT(PixelsLike(playing, Opaque(AdOverlay::kBadge), CountdownStrip()), 60) << "no countdown";
    EXPECT_EQ(PixelsLike(playing, Opaque(AdOverlay::kEarned), CountdownStrip()), 0) << "earned before its end";

    // Watched to the end of its countdown, the reward is earned and the video is still up.
    const PngImage watched = Shot("call AdManager.ShowRv\nwait 11\n");
    EXPECT_GT(PixelsLike(watched, Opaque(AdOverlay::kEarned), CountdownStrip()), 60) << "no reward earned";
    EXPECT_GT(PixelsLike(watched, Opaque(AdOverlay::kCloseDisc), close), Area(close) / 2) << "no close button";
}

TEST_F(AdScreenshotTest, TheBannerSitsAtTheBottomOverTheMenuAPlaceholderUntilItsAdLoads) {
    const engine::Rect coin = RectOf("Main Menu/Canvas/TopBar/Coin Icon", kScreen);
    struct Moment {
        const char* script;
        engine::Color colour;
        const char* what;
    };
    const Moment moments[] = {
        {"call AdManager.ShowBanner\n", BannerPainter::kEmpty, "the placeholder"},
        {"call AdManager.ShowBanner\nwait 1.5\n", BannerPainter::kFilled, "the loaded banner"},
    };
    const engine::Rect banner =
        AdLayout::Banner({sdk::ads::AdSize::SmartBanner, sdk::ads::AdPosition::Bottom, true}, kScreen);
    for (const Moment& moment : moments) {
        const PngImage shot = Shot(moment.script);
        EXPECT_GT(PixelsLike(shot, Opaque(moment.colour), banner), Area(banner) / 2) << "no " << moment.what;
        EXPECT_GT(PixelsLike(shot, kCoinGold, coin), Area(coin) * 3 / 10) << "the menu is not drawn beside " << moment.what;
    }
}

}  // namespace

namespace {

// The level selection's banner covers no control: the menu is laid out above it, so the tab bar
// and its words stand clear of the banner, and the selection's Close above both.
TEST_F(AdScreenshotTest, TheListsBannerCoversNoControl) {
    const engine::Rect banner =
        AdLayout::Banner({sdk::ads::AdSize::SmartBanner, sdk::ads::AdPosition::Bottom, true}, kScreen);
    const float lifted = banner.height;  // the menu's canvas keeps clear of the banner's height
    engine::Rect home = RectOf("Main Menu/Canvas/TabBar/Home Tab", kScreen);
    home.y += lifted;
    const PngImage shot = Shot("wait 1\ncall PopupHub.Open \"PVE - Level Selection\"\nwait 2\n");
    EXPECT_GT(PixelsLike(shot, Opaque(BannerPainter::kFilled), banner), Area(banner) / 2) << "no banner";
    const Pixel underTheDim = DimmedBy(kWhite, *uifw::PopupCatalogue::Get("PVE - Level Selection"));
    EXPECT_GT(PixelsLike(shot, underTheDim, home), 200) << "the Home tab's word is not above the banner";
    EXPECT_GT(home.y, banner.y + banner.height - 1) << "the tab bar reaches into the banner";
}

}  // namespace
