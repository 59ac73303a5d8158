/*
 * Shows the settlement popup on the loaded menu and compares the rectangles of its buttons with
 * the one AdLayout gives a centred medium rectangle, at two screen sizes. No ad is requested; the
 * banner's place is only computed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/render/AdLayout.h"
#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"
#include "uifw/widgets/Button.h"

namespace {

// The duel settlement's medium rectangle (at the menu's authored middle) lies over none of the
// settlement's buttons, in a landscape window and a portrait one.
class MediumBannerPlacementTest : public GameWorldFixture {};

TEST_F(MediumBannerPlacementTest, TheDuelSettlementsBannerCoversNoneOfItsButtons) {
    Load("Main Menu");
    uifw::PopupCatalogue::Get("PVP - Settlement")->Show();
    Frames(30);
    for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{700, 1000}}) {
        // The popup stays open across both sizes; a frame runs after each change before anything
        // is collected.
        world_->screenSize = screen;
        Frames(1);
        const engine::Rect banner =
            AdLayout::Banner({sdk::ads::AdSize::MediumRectangle, sdk::ads::AdPosition::Center, true}, screen);
        int buttons = 0;
        for (const uifw::UiElement& element : uifw::UiLayout::Collect(screen)) {
            if (element.kind != uifw::UiElement::Kind::Element) continue;
            if (!element.object->GetComponent<uifw::Button>()) continue;
            // The menu's other buttons are in the list too; only those under the popup's path
            // count.
            if (element.object->Path().find("PVP - Settlement") == std::string::npos) continue;
            ++buttons;
            const engine::Rect& r = element.rect;
            // Two rectangles are apart when a gap separates them along either axis; edges that
            // just touch pass.
            const bool apart = r.x + r.width <= banner.x || banner.x + banner.width <= r.x || r.y + r.height <= banner.y ||
                               banner.y + banner.height <= r.y;
            EXPECT_TRUE(apart) << element.object->Path() << " lies under the banner at " << screen.x << "x" << screen.y;
        }
        // Without this the test would pass if no button were found at all.
        EXPECT_GT(buttons, 0);
    }
}

}  // namespace
