#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "UiWorldFixture.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/ScrollList.h"

namespace {

// A vertical list 300 high at the reference screen size, holding five items 100 high with 10
// between them: 540 of content, 240 of it past the viewport.
class ScrollListTest : public UiWorldFixture {
protected:
    ScrollListTest() {
        world_->screenSize = uifw::RectTransform::kReferenceSize;
        engine::GameObject* viewport = engine::GameObject::Create("List");
        viewport->AddComponent<uifw::RectTransform>()->sizeDelta = {200, 300};
        list = viewport->AddComponent<uifw::ScrollList>();
        // The content is given no height of its own: the 540 come from the items the list stacks.
        engine::GameObject* content = Child(*viewport, "Content", {200, 0});
        for (const char* name : {"A", "B", "C", "D", "E"}) items.push_back(Child(*content, name, {200, 100}));
        list->content = content;
        list->spacing = 10;
        list->scrollbar = engine::GameObject::Create("Bar")->AddComponent<uifw::Scrollbar>();
        Frames(1);
    }

    static engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector2 size) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        child->AddComponent<uifw::RectTransform>()->sizeDelta = size;
        return child;
    }

    float Top(const engine::GameObject& item) {
        const engine::Vector2 screen = world_->screenSize;
        // Screen y grows upward, so the top edge is y plus height.
        const engine::Rect rect = *uifw::RectTransform::ScreenRect(item, {0, 0, screen.x, screen.y}, 1);
        return rect.y + rect.height;
    }

    uifw::ScrollList* list = nullptr;
    std::vector<engine::GameObject*> items;
};

TEST_F(ScrollListTest, TheItemsStackFromTheTopOfTheViewportAndTheBarShowsHowMuchIsSeen) {
    EXPECT_FLOAT_EQ(list->ScrollableLength(), 240);
    const float viewportTop = 360 + 150;
    EXPECT_FLOAT_EQ(Top(*items[0]), viewportTop);
    // Two items and two gaps lie above the third: 2 * (100 + 10) = 220.
    EXPECT_FLOAT_EQ(Top(*items[2]), viewportTop - 220);
    EXPECT_FLOAT_EQ(list->scrollbar.Get()->size(), 300.0f / 540.0f);
    items[1]->SetActive(false);  // a hidden item leaves no gap
    Frames(1);
    EXPECT_FLOAT_EQ(Top(*items[2]), viewportTop - 110);
}

TEST_F(ScrollListTest, ADragMovesTheContentWithThePointerAndStopsAtTheEnds) {
    list->BeginDrag();
    list->DragBy({0, 120});
    // 120 of the 240 that can scroll is half.
    EXPECT_FLOAT_EQ(list->position(), 0.5f);
    EXPECT_FLOAT_EQ(Top(*items[0]), 510 + 120);
    list->DragBy({0, 500});
    EXPECT_FLOAT_EQ(list->position(), 1);
    list->DragBy({0, -1000});
    EXPECT_FLOAT_EQ(list->position(), 0);
    list->EndDrag();
    Frames(10);
    EXPECT_FLOAT_EQ(list->position(), 0) << "no glide from a drag held still";
}

TEST_F(ScrollListTest, LetGoItGlidesOnSlowerEachFrameInUnscaledTimeUntilItStops) {
    world_->time().timeScale = 0;  // a paused game still scrolls its menus
    list->BeginDrag();
    list->DragBy({0, 2});
    Frames(1);
    list->EndDrag();
    const float speed = list->velocity();
    // Two pixels in one frame of a sixtieth of a second make 120 a second.
    EXPECT_NEAR(speed, 2 * 60, 1);
    float previous = list->position();
    Frames(1);
    EXPECT_GT(list->position(), previous);
    EXPECT_LT(list->velocity(), speed);
    // The cap turns a glide that never ends into a failure below instead of a test that hangs.
    for (int frame = 0; frame < 600 && list->velocity() != 0; ++frame) Frames(1);
    EXPECT_EQ(list->velocity(), 0);
    previous = list->position();
    Frames(5);
    EXPECT_EQ(list->position(), previous);
    // Short of the end, so it was the slowing that stopped the glide and not the limit.
    EXPECT_LT(list->position(), 1);
}

TEST_F(ScrollListTest, AFastGlideStopsAtTheEnd) {
    list->BeginDrag();
    // 100 of the 240 in one frame leaves 140, less than two frames at that speed, so the glide has
    // ample time to meet the end in 120 frames.
    list->DragBy({0, 100});
    Frames(1);
    list->EndDrag();
    for (int frame = 0; frame < 120; ++frame) Frames(1);
    EXPECT_EQ(list->position(), 1);
    EXPECT_EQ(list->velocity(), 0);
}

TEST_F(ScrollListTest, MovingTheScrollbarMovesTheList) {
    list->scrollbar.Get()->SetValue(0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(list->position(), 0.25f);
    // 0.25 of 240 lifts the content by 60.
    EXPECT_FLOAT_EQ(Top(*items[0]), 510 + 60);
}

}  // namespace

namespace {

// A carousel: with its ends centred, each end of the list brings its item to the middle of the
// viewport, and an item's scale grows it about its own centre.
TEST_F(ScrollListTest, WithCentredEndsEitherEndBringsItsItemToTheMiddle) {
    list->centreEnds = true;
    Frames(1);
    const float viewportMiddle = 360;
    const auto middle = [this](const engine::GameObject& item) {
        const engine::Vector2 screen = world_->screenSize;
        const engine::Rect rect = *uifw::RectTransform::ScreenRect(item, {0, 0, screen.x, screen.y}, 1);
        return rect.y + rect.height / 2;
    };
    // The room is half of what an item leaves free in the viewport, (300 - 100) / 2 = 100, and 540
    // + 200 - 300 gives 440.
    EXPECT_FLOAT_EQ(list->ScrollableLength(), 440);  // 540 of items, 100 of room at each end
    EXPECT_FLOAT_EQ(middle(*items[0]), viewportMiddle);
    list->SetPosition(1);
    Frames(1);
    EXPECT_FLOAT_EQ(middle(*items[4]), viewportMiddle);
    EXPECT_FLOAT_EQ(items[4]->GetComponent<uifw::RectTransform>()->pivot.y, 0.5f);
}

// A carousel's bar has a handle for one item of its five, whatever room its ends take; an item
// put away leaves one of four.
TEST_F(ScrollListTest, ACarouselsBarHandleIsOneItemsShare) {
    list->centreEnds = true;
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollbar.Get()->size(), 1.0f / 5.0f);
    items[3]->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollbar.Get()->size(), 1.0f / 4.0f);
}

}  // namespace

namespace {

// Padding leaves room before the first item and after the last: the last scrolls in clear of
// the viewport's edge.
TEST_F(ScrollListTest, PaddingLeavesRoomAtBothEnds) {
    list->padding = 20;
    Frames(1);
    EXPECT_FLOAT_EQ(list->ScrollableLength(), 280);  // 540 of items, 20 at each end
    EXPECT_FLOAT_EQ(Top(*items[0]), 510 - 20);
    list->SetPosition(1);
    Frames(1);
    const engine::Vector2 screen = world_->screenSize;
    const engine::Rect last = *uifw::RectTransform::ScreenRect(*items[4], {0, 0, screen.x, screen.y}, 1);
    EXPECT_FLOAT_EQ(last.y, 360 - 150 + 20);
}

}  // namespace
