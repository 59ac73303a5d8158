/*
 * Checks that the autoplay's menu hands can press a button that an unexpected popup covers. The
 * test brings up the level selection, lays a level-up window over it, shows that a plain press is
 * refused, and then expects the hands' own press to succeed.
 */
#include "app/headless/autoplay/MenuHands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/headless/WidgetUse.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "engine/core/World.h"
#include "uifw/popups/Popup.h"
#include "game/data/ReadCSV.h"
#include "game/meta/PlayerLevelUp.h"
#include "game/ui/PopupHub.h"
#include "ShippedGameTest.h"
#include "uifw/popups/PopupStack.h"

namespace {

const std::string kFirstLevel = "Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 1";

class MenuHandsTest : public ShippedGameTest {};

// A level-up window comes up over the level selection while the player reaches for a level (its
// windows are not among the menu's popups): the player puts it away and presses on.
TEST_F(MenuHandsTest, PutsAwayACardThatComesUpOverTheScreen) {
    AutoplayGame game(1);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    MenuHands hands(game.world());
    // The condition never holds, so this steps on to its limit of 3 and gives the card time to
    // come up.
    hands.StepUntil([] { return false; }, 3);
    hands.PutAwayPopups(nullptr, "");  // the tutorial's card
    ASSERT_NE(PopupHub::Instance.Get(), nullptr);
    PopupHub::Instance->Open(PopupHub::kLevelSelection);
    ASSERT_TRUE(hands.StepUntil(
        [&] {
            const auto shown = hands.ShownPopups();
            return !shown.empty() && shown.back()->popupName() == "PVE - Level Selection";
        },
        60));

    PlayerLevelUp* levelUp = engine::FindObjectOfType<PlayerLevelUp>();
    ASSERT_NE(levelUp, nullptr);
    // Looks for the first row whose reward is "Gem"; at() throws if there is none, so the search
    // cannot run past the table.
    int gemRow = 0;
    while (ReadCSV::playerSetUpList.at(static_cast<std::size_t>(gemRow)).Rewards != "Gem") ++gemRow;
    levelUp->GetReward(gemRow);
    // Top() is null while no popup is open, so it is tested before its name is read.
    hands.StepUntil([] { return uifw::PopupStack::Top() && uifw::PopupStack::Top()->popupName() == "LevelUp"; }, 60);
    ASSERT_NE(uifw::PopupStack::Top(), nullptr);
    ASSERT_EQ(uifw::PopupStack::Top()->popupName(), "LevelUp");
    // The same button pressed directly is refused with the covering popup's name, which proves
    // that the press below has a window to clear first.
    ASSERT_NE(WidgetUse::PressButton(game.world(), kFirstLevel).find("under the open popup \"LevelUp\""), std::string::npos);

    std::string error;
    EXPECT_TRUE(hands.Press(kFirstLevel, 60, error)) << error;
}

}  // namespace
