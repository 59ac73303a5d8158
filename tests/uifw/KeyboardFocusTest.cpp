/*
 * Drives the keyboard focus with fed key and pointer events and checks which control it shows and
 * which buttons are pressed. The fixture lays out six buttons, and a press watcher gathers the
 * names of the pressed ones in a string. A test is a run of key strokes, and where one stroke
 * leaves the focus is where the next starts, so the order of the strokes matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/RectTransform.h"
#include "uifw/focus/KeyboardFocus.h"
#include "uifw/widgets/Button.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A screen of buttons on the reference screen, driven by keys as a front end feeds them:
//
//     A           B
//        C (nearer to A, but aside)
//     D           E      F (off: not interactable)
class KeyboardFocusTest : public UiWorldFixture {
protected:
    KeyboardFocusTest() {
        world_->screenSize = uifw::RectTransform::kReferenceSize;
        focus_ = &world_->Get<uifw::KeyboardFocus>();
        a_ = Button("A", {-300, 200});
        b_ = Button("B", {100, 200});
        c_ = Button("C", {-100, 60});
        d_ = Button("D", {-300, -200});
        e_ = Button("E", {100, -200});
        // F lies on E's row, further right, so a move right from E or a Tab past E would land on
        // it if controls that take no press counted.
        Button("F", {400, -200})->GetComponent<uifw::Button>()->interactable = false;
        // The watcher holds this fixture, so the destructor has to remove it before the fixture
        // goes.
        pressWatcher_ = uifw::Button::AddPressWatcher([this](const uifw::Button& button) { pressed_ += button.gameObject().name(); });
        Frames(1);
    }
    ~KeyboardFocusTest() override { uifw::Button::RemovePressWatcher(pressWatcher_); }

    static GameObject* Button(const char* name, Vector2 at) {
        GameObject* object = GameObject::Create(name);
        auto* rect = object->AddComponent<uifw::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = {120, 60};
        object->AddComponent<uifw::Button>();
        return object;
    }

    // Shift goes down first so that the frame sees both keys held. The second frame runs with the
    // key up, so the same key can be pressed anew by the next call.
    void Key(const std::string& name, bool shift = false) {
        if (shift) world_->inputFeed().KeyDown("Left Shift");
        world_->inputFeed().KeyDown(name);
        Frames(1);
        world_->inputFeed().KeyUp(name);
        if (shift) world_->inputFeed().KeyUp("Left Shift");
        Frames(1);
    }
    std::string Shown() const { return focus_->shown() ? focus_->shown()->name() : "none"; }

    uifw::KeyboardFocus* focus_;
    GameObject *a_, *b_, *c_, *d_, *e_;
    std::string pressed_;
    int pressWatcher_ = 0;
};

TEST_F(KeyboardFocusTest, TheFirstKeyOnlyShowsTheFocusOnTheFirstControlInReadingOrder) {
    EXPECT_EQ(Shown(), "none");
    Key("Return");
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(pressed_, "") << "the key that shows the focus presses nothing";
    Key("Return");
    EXPECT_EQ(pressed_, "A");
}

TEST_F(KeyboardFocusTest, TabGoesRowByRowFromTheLeftAndRoundShiftTabBack) {
    Key("Tab");
    std::string order = Shown();
    for (int i = 0; i < 5; ++i) {
        Key("Tab");
        order += Shown();
    }
    // The first Tab shows A; the five after it go B, C, D, E and round to A. C has a row of its
    // own at height 60, between 200 and -200.
    EXPECT_EQ(order, "ABCDEA") << "the control that cannot be used is passed over";
    Key("Tab", true);
    EXPECT_EQ(Shown(), "E");
    Key("Tab", true);
    EXPECT_EQ(Shown(), "D");
}

TEST_F(KeyboardFocusTest, AnArrowGoesToTheNearestControlInLineThatWay) {
    Key("Tab");  // A
    struct Step {
        const char* key;
        const char* lands;
    };
    // From A, C is about 244 away and D 400, yet Down takes D.
    const Step steps[] = {
        {"Down Arrow", "D"},   // C is nearer, but aside; D is straight below
        {"Right Arrow", "E"},  // F cannot be used
        {"Right Arrow", "E"},  // nothing further: the focus stays
        {"Up Arrow", "B"},     // straight above, though C is nearer
        {"Up Arrow", "B"},
        {"Left Arrow", "A"},   // in line, though C is nearer
        {"Left Arrow", "A"},
    };
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(Shown(), step.lands) << step.key;
    }
}

TEST_F(KeyboardFocusTest, APointerPressHidesTheFocusAndAControlThatGoesAwayPassesItOn) {
    Key("Tab");
    Key("Tab");
    EXPECT_EQ(Shown(), "B");
    world_->inputFeed().PointerDown({10, 10});
    Frames(1);
    EXPECT_EQ(Shown(), "none");
    world_->inputFeed().PointerUp({10, 10});
    Key("Tab");
    // B and not C: like the first key of all, this Tab brings the focus back without moving it.
    EXPECT_EQ(Shown(), "B") << "shown again where it was";
    b_->SetActive(false);
    Frames(1);
    EXPECT_EQ(Shown(), "A") << "a focus on a control that went away moves to the first";
}

}  // namespace
