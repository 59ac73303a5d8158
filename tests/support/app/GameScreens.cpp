#include "support/app/GameScreens.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

namespace {

// Screens are opened at 10 frames a second, which the game keeps to as well as at 60: a window
// that draws every frame opens them six times as fast.
const std::string kOpeningRate = "frame-rate 10\n";

// A fresh profile opens on the duel's tutorial card; put away, the menu's home page is left.
const std::string kMenu = "frames 2\nkey Escape\nwait 0.5\n";

std::string Press(const std::string& path, double settle = 0.5) {
    return "press \"" + path + "\"\nwait " + std::to_string(settle) + "\n";
}

const std::string kCampaign = kMenu + Press("Main Menu/Canvas/Home/Modes/Content/Campaign");
// A player some way into the campaign: levels 2 to 12 open, the first three won.
std::string OpenLevels() {
    std::string script =
        "set PveRecordManager.record[1].Star 3\nset PveRecordManager.record[2].Star 2\n"
        "set PveRecordManager.record[3].Star 1\n";
    for (int level = 2; level <= 12; ++level)
        script += "set PveRecordManager.record[" + std::to_string(level) + "].Status 1\n";
    return script;
}
const std::string kLevelInfo = kCampaign + Press("Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 1");
const std::string kLevel = kLevelInfo + Press("Main Menu/Popups/PVE - Level Info/Start", 1.5);
const std::string kWheel = kMenu + Press("Main Menu/Canvas/Home/Modes/Content/Fortune Wheel");
// Room 1's fee from the fresh profile's coins; the seed draws the player to shoot first.
const std::string kDuel = kMenu + "seed 4\n" + Press("Main Menu/Canvas/Home/Modes/Content/Duel") +
                          Press("Main Menu/Popups/Room Selection/Rooms/Room 1/Coins", 1);

std::string Repeated(const std::string& lines, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += lines;
    return script;
}

std::vector<GameScreen> AtOpeningRate(std::vector<GameScreen> screens) {
    for (GameScreen& screen : screens) screen.script = kOpeningRate + screen.script + "frame-rate 60\n";
    return screens;
}

}  // namespace

const std::vector<GameScreen>& GameScreens() {
    static const std::vector<GameScreen> screens = AtOpeningRate({
        {"Home", kMenu},
        {"Profile", kMenu + "send \"Go To Profile\"\nwait 0.5\n"},
        {"Arsenal", kMenu + "send \"Go To Arsenal\"\nwait 0.5\n"},
        {"Arsenal Scopes",
         kMenu + "send \"Go To Arsenal\"\nwait 0.5\n" + Press("Main Menu/Canvas/Arsenal/Arsenal Page/Tabs/Scopes")},
        {"Store", kMenu + "send \"Go To Store\"\nwait 0.5\n"},
        {"PvpToturial", "frames 2\nwait 0.5\n"},
        {"ShopTutorial", "frames 2\n" + Press("Main Menu/Popups/PvpToturial/Next")},
        {"PveTutorial", kMenu + "set GameData.TutorialIndex 0\nwait 0.5\n"},
        {"ToolTip",
         kMenu + "call PopupHub.OpenToolTip \"Stage 50 is still locked: win this stage first.\"\nwait 0.5\n"},
        {"Settings", kMenu + Press("Main Menu/Canvas/TopBar/Settings Button")},
        {"Room Selection", kMenu + Press("Main Menu/Canvas/Home/Modes/Content/Duel")},
        {"PVE - Level Selection", kMenu + OpenLevels() + Press("Main Menu/Canvas/Home/Modes/Content/Campaign")},
        {"PVE - Level Info", kLevelInfo},
        {"Fortune Wheel", kWheel},
        {"Fortune Wheel Gem", kWheel + Press("Main Menu/Popups/Fortune Wheel/Gem Tab")},
        {"Fortune Wheel Cash", kWheel + Press("Main Menu/Popups/Fortune Wheel/Cash Tab")},
        {"Wheel Prize", kWheel + Press("Main Menu/Popups/Fortune Wheel/Free Wheel/Spin", 1.2) +
                            Press("Main Menu/Popups/Fortune Wheel/Free Wheel/Stop", 8)},
        // Level 4 of the ladder pays diamonds: the return to the menu credits it.
        {"LevelUp", kMenu + "set GameData.PlayerLevel 4\nset GameData.PlayerExperienceStore 200\n"
                            "set GameData.PlayerExperience 10\nsend \"Back To Level Select\"\nwait 1.6\n"},
        {"Level HUD", kLevel},
        {"PVE - Pause", kLevel + Press("Level - 1/Canvas/Pause")},
        {"PVE - Settlement Win", kLevel + "call PveCtrl.NotifyHit 65\nwait 4\n"},
        {"PVE - Settlement Fail", kLevel + Repeated("call PveCtrl.NotifyHit 0\n", 10) + "wait 4\n"},
        {"PVP - Your Turn", kDuel},
        {"Duel HUD", kDuel + "wait 2.5\n"},
        {"PVP - Rival’s Turn", kDuel + "wait 2.5\ncall PvpEventCtrl.NotifyPlayerBulletHit true 8\nwait 0.5\n"},
        // Ten shots answered on the shot bus (the duel records them as they come); the settlement
        // once the interstitial over it has run its five seconds.
        {"PVP - Settlement", kDuel +
                                 Repeated("call PvpEventCtrl.NotifyPlayerBulletHit true 8\n"
                                          "call PvpEventCtrl.NotifyRivalBulletHit true 6\n",
                                          5) +
                                 "wait 6\n"},
        {"Range", kMenu + Press("Main Menu/Canvas/Home/Modes/Content/Training", 1)},
        {"Accessibility",
         kMenu + Press("Main Menu/Canvas/TopBar/Settings Button") + Press("Main Menu/Popups/Settings/Accessibility")},
        {"Home at 150 %", kMenu + "set AccessibilitySettings.UiScale 150\nwait 0.5\n"},
        {"Settings at 150 %",
         kMenu + "set AccessibilitySettings.UiScale 150\n" + Press("Main Menu/Canvas/TopBar/Settings Button")},
        {"Duel HUD colour-blind", kDuel + "set AccessibilitySettings.ColourBlindPalette true\nwait 2.5\n"},
        {"Controls", kMenu + Press("Main Menu/Canvas/TopBar/Settings Button") + Press("Main Menu/Popups/Settings/Controls")},
    });
    return screens;
}

const GameScreen& GameScreenNamed(const std::string& name) {
    for (const GameScreen& screen : GameScreens())
        if (screen.name == name) return screen;
    ADD_FAILURE() << "no screen named " << name;
    return GameScreens().front();
}

std::string OpeningAt(const GameScreen& screen, engine::Vector2 size) {
    return "screen " + std::to_string(std::lround(size.x)) + " " + std::to_string(std::lround(size.y)) + "\n" +
           screen.script;
}

std::string CaseNameOf(const std::string& screen) {
    std::string name;
    for (const char c : screen)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}
