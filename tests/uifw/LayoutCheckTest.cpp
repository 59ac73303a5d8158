/*
 * Builds small screens in code, runs the layout check over them and compares the faults it reports
 * with the ones expected. Most tests go through a frame, the collecting of the drawn elements and
 * the check, then pick out the faults of one rule. Elements that break the rule stand beside ones
 * that come close but are allowed, so a rule that grows too strict fails as surely as one that
 * grows too lax. The last test hands the check a list of its own making, since there the drawing
 * order is what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedWidthMeasure.h"
#include "UiWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/RectTransform.h"
#include "uifw/layout/LayoutCheck.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Text.h"

namespace {

using Rule = uifw::LayoutFault::Rule;
using engine::GameObject;
using engine::Vector2;

// The world, the collecting and the check take this one size; with different sizes the rectangles
// and the screen's edges would not agree.
constexpr Vector2 kCheckedScreen = uifw::RectTransform::kReferenceSize;

// Screens built in code on the reference screen (a reference pixel is a pixel), measured with
// the test font (a character half the size wide).
class LayoutCheckTest : public UiWorldFixture {
protected:
    LayoutCheckTest() { world_->screenSize = kCheckedScreen; }

    // An element centred at `at` from its parent's middle.
    static GameObject* Place(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
        GameObject* object = GameObject::Create(name);
        // Without a parent the element is a root of its own, as the canvases and popups below are.
        if (parent) object->transform().SetParent(&parent->transform(), false);
        auto* rect = object->AddComponent<uifw::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return object;
    }
    static GameObject* Button(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
        GameObject* object = Place(parent, name, at, size);
        object->AddComponent<uifw::Button>();
        return object;
    }
    static GameObject* Label(GameObject* parent, const char* name, Vector2 at, Vector2 size, const std::string& said) {
        GameObject* object = Place(parent, name, at, size);
        auto* text = object->AddComponent<uifw::Text>();
        text->text = said;
        text->fontSize = 20;
        return object;
    }
    static GameObject* Panel(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
        GameObject* object = Place(parent, name, at, size);
        object->AddComponent<uifw::Image>();
        return object;
    }

    // The frame comes first so that what a test has just built or changed is processed before the
    // elements are collected. Each call runs a further frame.
    std::vector<uifw::LayoutFault> Faults() {
        Frames(1);
        return uifw::LayoutCheck::Run(uifw::UiLayout::Collect(kCheckedScreen, &measure_), kCheckedScreen);
    }
    // The faults of one rule, as "element | other".
    std::vector<std::string> Found(Rule rule) {
        // Faults of other rules are dropped here, so a test that uses this says nothing of them.
        // The order of the check is kept, and the tests compare it too.
        std::vector<std::string> found;
        for (const uifw::LayoutFault& fault : Faults())
            if (fault.rule == rule) found.push_back(fault.element + (fault.other.empty() ? "" : " | " + fault.other));
        return found;
    }
    static std::string PathOf(const GameObject* object) { return object->Path(); }

    FixedWidthMeasure measure_;
};

TEST_F(LayoutCheckTest, ATextTooLargeForItsBoxEvenAtItsSmallestIsNamed) {
    GameObject* canvas = Place(nullptr, "Canvas", {0, 0}, {600, 400});
    GameObject* tight = Label(canvas, "Tight", {0, 100}, {100, 30}, "far too long for its box");
    // At its authored 20 the text is 14 x 10 = 140 wide in a box of 100; at 14 it is 14 x 7 = 98.
    Label(canvas, "Shrinks", {0, 0}, {100, 30}, "shrinks to fit");  // 14 characters fit at 14
    GameObject* hidden = Label(canvas, "Unseen", {0, -100}, {100, 30}, "far too long for its box");
    // The same text in the same size of box as the tight one, but wholly transparent: what is not
    // seen is no fault.
    hidden->GetComponent<uifw::Text>()->color.a = 0;
    const auto faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rule, Rule::TextLeavesBox);
    EXPECT_EQ(faults[0].element, PathOf(tight));
    // 24 characters of 5 pixels at size 10 make the 120, still wider than the box of 100.
    EXPECT_NE(faults[0].Describe().find("\"far too long for its box\" at 10 px is 120x13, its rectangle 100x30"),
              std::string::npos)
        << faults[0].Describe();
}

TEST_F(LayoutCheckTest, ControlsThatOverlapAreNamedUnlessOneLiesInTheOther) {
    GameObject* canvas = Place(nullptr, "Canvas", {0, 0}, {600, 400});
    // Left spans -90 to 10 and Right -10 to 90, so they share a strip 20 wide.
    GameObject* left = Button(canvas, "Left", {-40, 0}, {100, 40});
    GameObject* right = Button(canvas, "Right", {40, 0}, {100, 40});
    Button(left, "Cover", {0, 0}, {100, 40});  // a lock over its item
    GameObject* idle = Button(canvas, "Idle", {0, 100}, {100, 40});
    idle->GetComponent<uifw::Button>()->interactable = false;
    Button(canvas, "Beside", {60, 100}, {100, 40});  // over a button that takes no press now
    // Cover has the very rectangle of Left, its parent, so that pair is excused, but it overlaps
    // Right just as Left does and is named for it. Cover is reached as Left's first child.
    const std::vector<std::string> expected{
        PathOf(left) + " | " + PathOf(right),
        PathOf(&left->transform().children().front()->gameObject()) + " | " + PathOf(right)};
    EXPECT_EQ(Found(Rule::ControlsOverlap), expected);
}

TEST_F(LayoutCheckTest, ATextDrawnOverAControlItIsNoPartOfIsNamed) {
    GameObject* canvas = Place(nullptr, "Canvas", {0, 0}, {600, 400});
    Label(canvas, "Under", {0, 0}, {60, 30}, "under");  // drawn before the button: the button covers it
    GameObject* button = Button(canvas, "Button", {0, 0}, {200, 60});
    Label(button, "Own", {0, 0}, {100, 30}, "own");
    // Made after the button, so it is drawn over it. It has the size and place of \"Under\", which
    // leaves the drawing order as the difference between the two.
    GameObject* over = Label(canvas, "Over", {0, 0}, {60, 30}, "over");
    EXPECT_EQ(Found(Rule::TextOverControl), std::vector<std::string>{PathOf(over) + " | " + PathOf(button)});
}

TEST_F(LayoutCheckTest, SideBySideElementsThatOverlapAreNamedButABackdropOrATurnIsNot) {
    GameObject* canvas = Place(nullptr, "Canvas", {0, 0}, {1000, 400});
    // Player spans -315 to 15 and Range -20 to 220: 35 are shared, and neither holds the other.
    GameObject* player = Panel(canvas, "Player", {-150, 0}, {330, 150});
    GameObject* range = Panel(canvas, "Range", {100, 0}, {240, 150});
    Panel(player, "Badge", {0, 0}, {40, 40});                            // inside its own panel
    Panel(canvas, "Backdrop", {0, 0}, {1000, 400});                      // holds the others whole
    GameObject* turned = Panel(canvas, "Sector", {300, 0}, {200, 150});  // over the range, but turned
    // Before the turn Sector spans 200 to 400 and would share 20 with Range; the turn is what
    // keeps the pair out of the faults.
    turned->transform().SetLocalEulerAngles({0, 0, 30});
    EXPECT_EQ(Found(Rule::SiblingsOverlap), std::vector<std::string>{PathOf(player) + " | " + PathOf(range)});
}

TEST_F(LayoutCheckTest, AControlOffTheScreenIsNamedUnlessAScrollListHoldsIt) {
    GameObject* canvas = Place(nullptr, "Canvas", {0, 0}, {1280, 720});
    // Its middle is at 640 + 600 = 1240, and half its width of 200 goes to either side.
    GameObject* off = Button(canvas, "Off", {600, 0}, {200, 60});  // 1140..1340 on a 1280 screen
    GameObject* row = Place(canvas, "Row", {0, -200}, {600, 100});
    auto* list = row->AddComponent<uifw::ScrollList>();
    list->horizontal = true;
    GameObject* content = Place(row, "Content", {0, 0}, {0, 100});
    list->content = content;
    // The row is 600 wide, from 340 to 940 on the screen. Buttons 1250 long do not fit in it, so
    // some must lie outside the row, where scrolling can bring them in.
    for (const char* name : {"A", "B", "C", "D", "E"}) Button(content, name, {0, 0}, {250, 80});  // 1250 long
    EXPECT_EQ(Found(Rule::ControlOffScreen), std::vector<std::string>{PathOf(off)});
}

TEST_F(LayoutCheckTest, UnderAnOpenPopupOnlyThePopupsControlsCount) {
    GameObject* canvas = Place(nullptr, "Canvas", {0, 0}, {1280, 720});
    Button(canvas, "Menu Button", {0, 0}, {200, 60});
    GameObject* popup = Place(nullptr, "Card", {0, 0}, {400, 300});
    popup->AddComponent<uifw::Popup>()->Show();
    // OK has the same place and size as the menu's button, so the two would be named as
    // overlapping if the button under the popup counted.
    Button(popup, "OK", {0, 0}, {200, 60});
    EXPECT_EQ(Found(Rule::ControlsOverlap), std::vector<std::string>{});
    EXPECT_EQ(Found(Rule::TextOverControl), std::vector<std::string>{});
}

// The drawing order is read off the list as drawn, each element's popup off the hierarchy: a
// HUD drawn after a popup, or a popup shown first drawn over one shown after it, is named.
TEST_F(LayoutCheckTest, APopupDrawnUnderAHudOrUnderAnEarlierPopupIsNamed) {
    GameObject* hud = Panel(nullptr, "Hud", {0, 0}, {200, 60});
    GameObject* first = Panel(nullptr, "First", {0, 0}, {400, 300});
    GameObject* second = Panel(nullptr, "Second", {0, 0}, {300, 200});
    first->AddComponent<uifw::Popup>()->Show();
    second->AddComponent<uifw::Popup>()->Show();
    // The elements share one rectangle, whatever their panels measure, so they overlap in each
    // list and the order of the list decides the outcome.
    const auto element = [](GameObject* object) { return uifw::UiElement{object, {0, 0, 100, 100}}; };
    // Runs the check on the list as given, without collecting or a frame, so an order can be tried
    // that the hierarchy itself might not produce.
    const auto rulesOf = [](const std::vector<uifw::UiElement>& drawn) {
        std::vector<std::string> found;
        for (const uifw::LayoutFault& fault : uifw::LayoutCheck::Run(drawn, kCheckedScreen))
            if (fault.rule == Rule::PopupUnderOther) found.push_back(fault.element + " | " + fault.other);
        return found;
    };
    EXPECT_EQ(rulesOf({element(hud), element(first), element(second)}), std::vector<std::string>{});
    EXPECT_EQ(rulesOf({element(first), element(hud)}), std::vector<std::string>{PathOf(first) + " | " + PathOf(hud)});
    // Second was shown last and belongs on top; drawn first, it lies under First and is named as
    // the covered one.
    EXPECT_EQ(rulesOf({element(second), element(first)}),
              std::vector<std::string>{PathOf(second) + " | " + PathOf(first)});
}

}  // namespace
