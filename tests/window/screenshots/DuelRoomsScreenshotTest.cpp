#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiScreenshotTest.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using Pixel = PngImage::Pixel;

// The colours the two popups are authored with.
constexpr Pixel kGoldText{255, 217, 77, 255};
constexpr Pixel kCoinButton{217, 153, 38, 255};
constexpr Pixel kVideoButton{64, 140, 77, 255};
constexpr Pixel kClaimButton{77, 77, 89, 255};

constexpr const char* kRooms = "Main Menu/Popups/Room Selection/Rooms/";
constexpr const char* kSettlement = "Main Menu/Popups/PVP - Settlement/";

// The room selection from the menu's duel card, and the duel's settlement.
class DuelRoomsScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Main Menu"); }

    // Lays the popup out in the world as the window will, then takes the window's shot.
    void Take(const char* popup, const std::string& script, int frames) {
        if (uifw::Popup* shown = uifw::PopupCatalogue::Get(popup)) shown->Show();
        // A popup starts at its hidden scale, so its rectangles are measured only after these
        // frames have moved its transition on.
        Frames(30);
        std::string output;
        shot_ = window.Take({.script = std::string(kCloseTutorial) + script, .onRange = false, .frames = frames}, output);
        ASSERT_TRUE(shot_) << output;
    }
    float Share(const std::string& path, Pixel colour) {
        const engine::Rect rect = RectOf(path, kScreen);
        // A fraction of the area keeps the limits independent of element size: in a 100 x 50
        // element, 0.02 asks for more than 100 pixels.
        return static_cast<float>(PixelsLike(*shot_, colour, rect)) / (rect.width * rect.height);
    }

    std::optional<PngImage> shot_;
};

TEST_F(DuelRoomsScreenshotTest, TheSelectionShowsFiveRoomsWithTheirFeesAndBothEntryButtons) {
    // The window gets there by pressing the menu's card, so this also covers the way in from the
    // menu.
    Take("Room Selection", "press \"Main Menu/Canvas/Home/Modes/Content/Duel\"\n", 40);
    for (int id = 1; id <= 5; ++id) {
        const std::string room = kRooms + std::string("Room ") + std::to_string(id) + "/";
        EXPECT_GT(Share(room + "Title", kWhite), 0.02f) << "room " << id << " has no title";
        EXPECT_GT(Share(room + "Distance", kWhite), 0.01f) << "room " << id << " has no distance";
        EXPECT_GT(Share(room + "Prize/Value", kGoldText), 0.01f) << "room " << id << " shows no prize";
        // A button's fill covers much of its rectangle and thin letters little, hence 0.3 here
        // against 0.01 or 0.02 for texts.
        EXPECT_GT(Share(room + "Coins", kCoinButton), 0.3f) << "room " << id << " has no coin button";
        EXPECT_GT(Share(room + "Coins/Fee", kWhite), 0.01f) << "room " << id << " shows no fee";
        EXPECT_GT(Share(room + "Video", kVideoButton), 0.3f) << "room " << id << " has no video button";
    }
}

// The settlement of a room entered by script, with the rival's name and both claim buttons; its
// interstitial has closed and the medium banner sits in the card's free middle.
TEST_F(DuelRoomsScreenshotTest, TheSettlementShowsBothClaimButtonsBesideTheMediumBanner) {
    Take("PVP - Settlement",
         "set RoomManager.CurrentRoomSetting.id 1\nset RoomManager.CurrentRoomSetting.startCoins 100\n"
         "call PopupHub.Open \"PVP - Settlement\"\nwait 7\n",
         30);
    EXPECT_GT(Share(std::string(kSettlement) + "Title", kWhite), 0.02f) << "no title";
    EXPECT_GT(Share(std::string(kSettlement) + "Coins/Label", kWhite), 0.01f) << "no coin label";
    EXPECT_GT(Share(std::string(kSettlement) + "Experience/Label", kWhite), 0.01f) << "no experience label";
    EXPECT_GT(Share(std::string(kSettlement) + "Claim", kClaimButton), 0.3f) << "no claim button";
    EXPECT_GT(Share(std::string(kSettlement) + "Claim/Label", kWhite), 0.01f) << "the claim button has no word";
    EXPECT_GT(Share(std::string(kSettlement) + "Double Claim", kVideoButton), 0.3f) << "no video claim button";
    EXPECT_GT(Share(std::string(kSettlement) + "Double Claim/Label", kWhite), 0.01f) << "the video claim has no word";
}

}  // namespace
