#include <gtest/gtest.h>

#include <vector>

#include "UiWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/GridLayout.h"

namespace {

// Six cards of 320 x 200 with 40 across and 30 down between them, in a grid that fills the
// screen but for 100 at each side.
class GridLayoutTest : public UiWorldFixture {
protected:
    GridLayoutTest() {
        engine::GameObject* holder = engine::GameObject::Create("Packs");
        auto* rect = holder->AddComponent<uifw::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {-200, 0};
        grid = holder->AddComponent<uifw::GridLayout>();
        grid->cellSize = {320, 200};
        grid->spacing = {40, 30};
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* card = engine::GameObject::Create("Card");
            card->transform().SetParent(&holder->transform(), false);
            card->AddComponent<uifw::RectTransform>()->anchoredPosition = {999, 999};
            cards.push_back(card);
        }
    }

    // The card's middle on a screen of that size, in reference pixels from the screen's middle.
    engine::Vector2 MiddleOf(const engine::GameObject& card) {
        const engine::Vector2 screen = world_->screenSize;
        const float scale = uifw::RectTransform::ScaleFor(screen);
        const engine::Rect rect = *uifw::RectTransform::ScreenRect(card, {0, 0, screen.x, screen.y}, scale);
        return {(rect.x + rect.width / 2 - screen.x / 2) / scale, (rect.y + rect.height / 2 - screen.y / 2) / scale};
    }
    void ExpectMiddle(int card, engine::Vector2 middle) {
        EXPECT_NEAR(MiddleOf(*cards[static_cast<std::size_t>(card)]).x, middle.x, 1e-3) << "card " << card;
        EXPECT_NEAR(MiddleOf(*cards[static_cast<std::size_t>(card)]).y, middle.y, 1e-3) << "card " << card;
    }

    uifw::GridLayout* grid = nullptr;
    std::vector<engine::GameObject*> cards;
};

TEST_F(GridLayoutTest, AWideScreenHoldsThreeToARowInTwoRowsCentred) {
    world_->screenSize = {1280, 720};  // 1080 across: three cards of 320 and two gaps of 40
    Frames(1);
    EXPECT_EQ(grid->Columns(), 3);
    ExpectMiddle(0, {-360, 115});
    ExpectMiddle(2, {360, 115});
    ExpectMiddle(3, {-360, -115});
    ExpectMiddle(5, {360, -115});
}

TEST_F(GridLayoutTest, ANarrowScreenReflowsTheCardsIntoMoreRows) {
    world_->screenSize = {700, 1000};  // about 803 x 1147 reference pixels: 603 across holds one
    Frames(1);
    EXPECT_EQ(grid->Columns(), 1);
    ExpectMiddle(0, {0, 575});
    ExpectMiddle(5, {0, -575});
    world_->screenSize = {900, 1000};  // about 911 across: two cards of 320 and a gap
    Frames(1);
    EXPECT_EQ(grid->Columns(), 2);
    ExpectMiddle(0, {-180, 230});
    ExpectMiddle(5, {180, -230});
}

TEST_F(GridLayoutTest, AnInactiveCardLeavesNoGapAndAShortLastRowIsCentred) {
    world_->screenSize = {1280, 720};
    cards[1]->SetActive(false);
    Frames(1);
    ExpectMiddle(2, {0, 115});      // in the place of the inactive one
    ExpectMiddle(4, {-180, -115});  // the last row of two, centred
    ExpectMiddle(5, {180, -115});
}

}  // namespace
