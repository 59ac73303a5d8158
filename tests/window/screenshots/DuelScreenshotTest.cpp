#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "UiScreenshotTest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"
#include "uifw/widgets/Image.h"

namespace {

using Pixel = PngImage::Pixel;

// The sides' colours on the HUD (their scores and shot markers), the countdown bar's fill and
// the white of the distance and wind read-outs.
constexpr Pixel kPlayerGreen{115, 230, 115, 255};
constexpr Pixel kRivalOrange{255, 128, 89, 255};
constexpr Pixel kYourTurnGreen{115, 230, 115, 255};

// A duel room of the test's own: the shipped duel templates around one target.
constexpr const char* kDuelRoom = R"({"objects": [
  {"template": "PvpHud"},
  {"template": "PvpGameManager", "overrides": {":ModeCtrl.characterController": "Player"}},
  {"template": "PvpRig", "position": [0, 1.6, 0], "overrides": {":FpsController.thirdPersonModel": "Rival"}},
  {"name": "Rival", "active": false},
  {"name": "Ground", "position": [0, 0, 30], "scale": [10, 1, 8],
   "components": [{"MeshRenderer": {"mesh": "Plane", "color": [0.36, 0.45, 0.27, 1]}}]},
  {"name": "Targets", "children": [{"name": "Target 1", "template": "TargetBoard", "position": [0, 1.5, 50]}]}]})";

// In the room, a 10 for the player and a 7 for the rival, then the player's turn after its banner.
constexpr const char* kPlayersTurn =
    "key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nsend \"Go To PVP\"\nframes 10\n"
    "call PvpEventCtrl.NotifyPlayerBulletHit true 10\ncall PvpEventCtrl.NotifyRivalBulletHit true 7\nwait 2.5\n";

// Into the room with the player first, while the first banner is up.
constexpr const char* kFirstBanner =
    "key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nseed 3\nsend \"Go To PVP\"\nwait 0.5\n"
    "expect ModeCtrl.s_isPlayerFirst == true\nexpect popup \"show PVP - Your Turn\"\n";

// The duel HUD in the window during the player's turn: both sides' scores and markers, the
// running countdown and the room's read-outs.
class DuelScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override {
        if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
        std::filesystem::copy(ContentDirectory(), content_.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (const char* variant : {"1", "2"})
            std::ofstream(content_.Path() / "scenes" / (std::string("PvpRoom 1-") + variant + ".json")) << kDuelRoom;
        // The layout of the same HUD, to say where its elements land.
        std::string error;
        const engine::Template* hud = world_->content().FindTemplate("PvpHud", error);
        ASSERT_NE(hud, nullptr) << error;
        hudPath_ = engine::Instantiate(*hud)->Path() + "/";
    }

    float Share(const PngImage& shot, const std::string& element, Pixel colour) {
        const engine::Rect rect = RectOf(hudPath_ + element, kScreen);
        return static_cast<float>(PixelsLike(shot, colour, rect)) / (rect.width * rect.height);
    }

    Pixel Middle(const PngImage& shot, const std::string& element) {
        const engine::Rect rect = RectOf(hudPath_ + element, kScreen);
        return shot.At(static_cast<int>(rect.x + rect.width / 2), shot.height() - static_cast<int>(rect.y + rect.height / 2));
    }
    static int Distance(Pixel a, Pixel b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }

    TempDir content_{"sniper-duel-content"};
    GameWindow duelWindow_{content_.Path().string()};
    std::string hudPath_;
};

TEST_F(DuelScreenshotTest, ThePlayersTurnShowsBothScoresTheirMarkersTheCountdownAndTheRoom) {
    std::string output;
    const auto shot = duelWindow_.Take({.script = kPlayersTurn, .onRange = false, .frames = 10}, output);
    ASSERT_TRUE(shot) << output;
    EXPECT_GT(Share(*shot, "Player/Score", kPlayerGreen), 0.02f) << "no player's score";
    EXPECT_GT(Share(*shot, "Rival/Score", kRivalOrange), 0.02f) << "no rival's score";
    // Markers are drawn dimmed, as every widget that takes no input is: a shot taken shows its
    // fill, a shot to come its empty socket.
    for (const char* side : {"Player/Shots/", "Rival/Shots/"})
        EXPECT_GT(Distance(Middle(*shot, std::string(side) + "Shot 1"), Middle(*shot, std::string(side) + "Shot 2")), 40)
            << side << "Shot 1 looks like a shot not taken";
    // The player's bar counts down from full (the rival's keeps whatever its turn left, so it
    // depends on who started).
    EXPECT_GT(Share(*shot, "Player/Counter", kBarFill), 0.8f) << "the player's countdown is not running";
    EXPECT_GT(Share(*shot, "Range/Distance", kWhite), 0.01f) << "no distance";
    EXPECT_GT(Share(*shot, "Range/Wind/Value", kWhite), 0.01f) << "no wind speed";
}

// The first banner over the duel: its title, the round text "1/1" and the player's avatar.
TEST_F(DuelScreenshotTest, TheFirstBannerShowsItsTitleTheRoundAndTheAvatar) {
    OpenScene("Main Menu");
    const std::string banner = "Main Menu/Popups/PVP - Your Turn/";
    uifw::PopupCatalogue::Get("PVP - Your Turn")->Show();
    Frames(30);
    std::string output;
    const auto shot = duelWindow_.Take({.script = kFirstBanner, .onRange = false, .frames = 2}, output);
    ASSERT_TRUE(shot) << output;
    const auto share = [&](const std::string& element, Pixel colour) {
        const engine::Rect rect = RectOf(banner + element, kScreen);
        return static_cast<float>(PixelsLike(*shot, colour, rect)) / (rect.width * rect.height);
    };
    EXPECT_GT(share("Title", kYourTurnGreen), 0.02f) << "no \"Your Turn\"";
    EXPECT_GT(share("Round", kWhite), 0.01f) << "no round text";
    const engine::Rect avatar = RectOf(banner + "Avatar", kScreen);
    EXPECT_GT(Distance(shot->At(static_cast<int>(avatar.x + avatar.width / 2), shot->height() - static_cast<int>(avatar.y + avatar.height / 2)),
                       Pixel{15, 18, 23, 255}),
              40)
        << "the avatar is the banner's background";
}

}  // namespace

namespace {

// Into the room with the player first; its 10 and the rival's miss on the bus, then the
// player's second turn after its banner.
constexpr const char* kAfterAHitAndAMiss =
    "key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nseed 3\nsend \"Go To PVP\"\nwait 2.5\n"
    "call PvpEventCtrl.NotifyPlayerBulletHit true 10\nwait 2.5\ncall PvpEventCtrl.NotifyRivalBulletHit false 0\n"
    "wait 2.5\n";

// The player's 10 is the hit's picture in the player's green, the rival's miss the miss's cross
// in its orange; the seconds of the player's turn show beside its bar, none beside the rival's.
TEST_F(DuelScreenshotTest, TheHudTellsAMissFromAHitAndShowsTheTurnsSeconds) {
    std::string output;
    const auto shot = duelWindow_.Take({.script = kAfterAHitAndAMiss, .onRange = false, .frames = 4}, output);
    ASSERT_TRUE(shot) << output;
    for (const char* side : {"Player", "Rival"}) At(hudPath_ + side + "/Shots/Shot 1/Taken").SetActive(true);
    const auto tintOf = [this](const std::string& side) {
        return At(hudPath_ + side + "/Shots/Shot 1/Taken").GetComponent<uifw::Image>()->color;
    };
    EXPECT_TRUE(ShowsPicture(*shot, RectOf(hudPath_ + "Player/Shots/Shot 1/Taken", kScreen), "shot_hit", tintOf("Player")));
    EXPECT_TRUE(ShowsPicture(*shot, RectOf(hudPath_ + "Rival/Shots/Shot 1/Taken", kScreen), "shot_miss", tintOf("Rival")));
    EXPECT_FALSE(ShowsPicture(*shot, RectOf(hudPath_ + "Rival/Shots/Shot 1/Taken", kScreen), "shot_hit", tintOf("Rival")));
    EXPECT_GT(PixelsLike(*shot, kWhite, RectOf(hudPath_ + "Player/Counter/Seconds", kScreen)), 30) << "no seconds";
    EXPECT_EQ(PixelsLike(*shot, kWhite, RectOf(hudPath_ + "Rival/Counter/Seconds", kScreen)), 0) << "seconds off turn";
}

// A lost duel's settlement says Defeat in its red, and offers no video claim to double nothing.
TEST_F(DuelScreenshotTest, ALostDuelsSettlementSaysDefeatAndOffersNoVideo) {
    OpenScene("Main Menu");
    uifw::PopupCatalogue::Get("PVP - Settlement")->Show();
    Frames(30);
    std::string script = "key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nseed 3\nsend \"Go To PVP\"\nframes 10\n";
    for (int shot = 0; shot < 5; ++shot)
        script += "call PvpEventCtrl.NotifyPlayerBulletHit false 0\ncall PvpEventCtrl.NotifyRivalBulletHit true 9\n";
    script += "wait 8\n";  // the interstitial has come and gone
    std::string output;
    const auto shot = duelWindow_.Take({.script = script, .onRange = false, .frames = 20}, output);
    ASSERT_TRUE(shot) << output;
    const std::string settlement = "Main Menu/Popups/PVP - Settlement/";
    // Red words, though the HUD may lie over them.
    EXPECT_GT(ReddishPixels(*shot, RectOf(settlement + "Title", kScreen)), 150) << "no Defeat";
    const Pixel videoButton = Opaque(At(settlement + "Double Claim").GetComponent<uifw::Image>()->color);
    EXPECT_LT(PixelsLike(*shot, videoButton, RectOf(settlement + "Double Claim", kScreen)), 50) << "a video claim shows";
}

}  // namespace

namespace {

// Logged in before the duel, the player's picture on the HUD is the profile photo's square (its
// blue ground), not the default avatar's grey, though the menu is put away while the duel plays.
TEST_F(DuelScreenshotTest, AfterALoginTheHudShowsThePlayersOwnPicture) {
    OpenScene("Main Menu");  // for the banner's dim
    const std::string script =
        "key Escape\nwait 1\npress \"Main Menu/Canvas/TabBar/Profile Tab\"\nframes 2\npress \"Main Menu/Canvas/Profile/Log in\"\n"
        "wait 1.5\npress \"Main Menu/Canvas/TabBar/Home Tab\"\nframes 2\nset RoomManager.CurrentRoomSetting.id 1\nseed 3\n"
        "send \"Go To PVP\"\nwait 0.5\n";
    std::string output;
    const auto shot = duelWindow_.Take({.script = script, .onRange = false, .frames = 4}, output);
    ASSERT_TRUE(shot) << output;
    const engine::Rect avatar = RectOf(hudPath_ + "Player/Avatar", kScreen);
    // social_photo's ground and avatar_default's, as the picture generator paints them, under the
    // first banner's dim.
    const uifw::Popup& banner = *uifw::PopupCatalogue::Get("PVP - Your Turn");
    const Pixel photoBlue = DimmedBy({60, 150, 200, 255}, banner);
    const Pixel defaultGrey = DimmedBy({120, 120, 125, 255}, banner);
    EXPECT_GT(PixelsLike(*shot, photoBlue, avatar), static_cast<int>(avatar.width * avatar.height * 0.2f)) << "no photo";
    EXPECT_LT(PixelsLike(*shot, defaultGrey, avatar), static_cast<int>(avatar.width * avatar.height * 0.05f))
        << "the default avatar";
}

}  // namespace
