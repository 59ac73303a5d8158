#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "UiScreenshotTest.h"
#include "engine/core/GameObject.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using Pixel = PngImage::Pixel;

constexpr const char* kPage = "Main Menu/Canvas/Arsenal/Arsenal Page";
// Past the tutorial's cards, on the arsenal page.
constexpr const char* kOpenArsenal = "set GameData.TutorialIndex 3\nframes 1\npress \"Main Menu/Canvas/TabBar/Arsenal Tab\"\n";

// The arsenal page as the player opens it: the items with their covers, prices and marks, and
// the showcase's models in the page's model view.
class ArsenalScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override {
        OpenScene("Main Menu");
        if (IsSkipped()) return;
        At("Main Menu/Canvas/Arsenal").SetActive(true);
    }

    // Pixels of the region unlike the sky at its row's left edge: what the models cover.
    static int ModelPixels(const PngImage& image, engine::Rect rect) {
        int covered = 0;
        const int top = image.height() - static_cast<int>(rect.y + rect.height);
        for (int y = top; y < top + static_cast<int>(rect.height); ++y) {
            const Pixel sky = image.At(static_cast<int>(rect.x) + 2, y);
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                const Pixel p = image.At(x, y);
                covered += std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) > 40;
            }
        }
        return covered;
    }

    std::optional<PngImage> Shot(const std::string& script, std::string& output) {
        auto shot = window.Take({.script = script, .onRange = false, .frames = 20}, output);
        // SNIPER_SHOT_DIR keeps the picture, to look at by eye.
        if (const char* dir = std::getenv("SNIPER_SHOT_DIR"); shot && dir) {
            std::string error;
            shot->Write(std::string(dir) + "/arsenal.png", error);
        }
        return shot;
    }
};

TEST_F(ArsenalScreenshotTest, ThePageShowsItsItemsAndTheShowcaseDrawsItsModels) {
    const engine::Vector2 screen{1280, 720};
    const engine::Rect view = RectOf(std::string(kPage) + "/View", screen);
    const engine::Rect coin = RectOf(std::string(kPage) + "/Weapon Panel/Items/M24/Lock/Currency", screen);
    const engine::Rect diamond = RectOf(std::string(kPage) + "/Weapon Panel/Items/AWM/Lock/Currency", screen);
    const engine::Rect inUse = RectOf(std::string(kPage) + "/Weapon Panel/Items/Kar98K/In Use", screen);
    std::string output;
    const auto shot = Shot(kOpenArsenal, output);
    ASSERT_TRUE(shot) << output;
    EXPECT_GT(PixelsLike(*shot, kCoinGold, coin), static_cast<int>(coin.width * coin.height * 0.3f)) << "no coin on a locked coin rifle";
    EXPECT_EQ(PixelsLike(*shot, kCoinGold, diamond), 0) << "a coin on a diamond rifle";
    EXPECT_GT(PixelsLike(*shot, Opaque({0.2f, 0.55f, 0.3f, 1}), inUse), static_cast<int>(inUse.width * inUse.height * 0.3f))
        << "no in-use mark on the rifle owned";
    // The model view draws the showcase's world over its own dark backing: the rifle looked at
    // on the left, the loadout on the right (below the view's label).
    EXPECT_LT(PixelsLike(*shot, Opaque({0.08f, 0.09f, 0.11f, 1}), view), static_cast<int>(view.width * view.height * 0.1f))
        << "the model view shows nothing";
    const float half = view.width / 2;
    const float height = view.height * 0.85f;
    EXPECT_GT(ModelPixels(*shot, {view.x, view.y, half, height}), 1500) << "no rifle in the viewer";
    EXPECT_GT(ModelPixels(*shot, {view.x + half, view.y, half, height}), 800) << "no rifle in the loadout";
}

}  // namespace

namespace {

// Buying with too few coins says so in the tool tip; the purchase that goes through says so too.
TEST_F(ArsenalScreenshotTest, APurchaseAndARefusalAreEachSaidInTheToolTip) {
    uifw::PopupCatalogue::Get("ToolTip")->Show();
    Frames(30);
    const engine::Rect message = RectOf("Main Menu/Popups/ToolTip/Message", kScreen);
    const Pixel words{255, 217, 77, 255};  // the tool tip's text
    const std::string select = std::string(kOpenArsenal) + "frames 2\npress \"" + kPage +
                               "/Weapon Panel/Items/M24/Lock\"\npress \"" + kPage + "/Weapon Panel/Buy Button\"\nwait 0.4\n";
    for (const char* coins : {"300", "500"}) {
        std::string output;
        const auto shot = Shot(std::string("set GameData.Coins ") + coins + "\n" + select, output);
        ASSERT_TRUE(shot) << output;
        EXPECT_GT(PixelsLike(*shot, words, message), 150) << coins << " coins: nothing said";
    }
}

}  // namespace

namespace {

// Equipped with the Barrett M82, the page opens on it: its velocity bar full, its handling bar
// two thirds (0.8 of the quickest 1.2); the words over the showcase say what is in use; beside
// the two tabs there is no third.
TEST_F(ArsenalScreenshotTest, ThePageOpensOnTheEquippedRifleWithItsBarsAndSaysWhatIsInUse) {
    const std::string stat = std::string(kPage) + "/Weapon Panel/Stat/";
    const Pixel fill{230, 160, 40, 255};  // the stat_fill picture's body
    std::string output;
    const auto shot = Shot("set GameData.IsRifleNineLock 1\nset GameData.EquipingWeaponIndex 9\n" + std::string(kOpenArsenal) +
                               "frames 3\n",
                           output);
    ASSERT_TRUE(shot) << output;
    const auto filledShare = [&](const char* bar) {
        const engine::Rect track = RectOf(stat + bar + "/Bar", kScreen);
        return static_cast<float>(PixelsLike(*shot, fill, {track.x, track.y + track.height / 2, track.width, 1})) / track.width;
    };
    EXPECT_GT(filledShare("Velocity"), 0.9f);
    EXPECT_NEAR(filledShare("Handling"), 0.8f / 1.2f, 0.08f);
    EXPECT_GT(PixelsLike(*shot, Opaque({0.85f, 0.85f, 0.88f, 1}), RectOf(std::string(kPage) + "/Loadout Label", kScreen)), 100)
        << "nothing says what is in use";
    const engine::Rect scopes = RectOf(std::string(kPage) + "/Tabs/Scopes", kScreen);
    const engine::Rect beyond{scopes.x + scopes.width + 4, scopes.y, 36, scopes.height};
    EXPECT_LT(PixelsLike(*shot, Opaque({0.2f, 0.24f, 0.3f, 1}), beyond), 20) << "a third tab";
}

}  // namespace
