/*
 * Feeds mouse, finger, key and window events to the input router and checks how they are shared
 * between the UI and the game. A press on an interactive widget stays with the widget, while a
 * press elsewhere reaches the world's input feed as pointer and touch state. Each test sends
 * events first and then samples the feed, because phases, deltas and pressed or released flags
 * describe what changed since the sample before. Widget effects, such as a click count or a slider
 * value, are checked straight after the event, with no sample needed.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include "PressCounter.h"
#include "ReferenceScreen.h"
#include "SdlEvents.h"
#include "uifw/layout/UiLayout.h"
#include "app/headless/PadRouter.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Slider.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;


// A screen with a button at the top right (1180..1280 x 670..720) and a slider at the bottom
// left (0..400 x 0..40), from 0 to 10.
class UiInputTest : public ::testing::Test {
protected:
    // The button names its target method as text, so the counter's type is registered before
    // anything uses it.
    UiInputTest() {
        engine::TypeRegistry::Register<PressCounter>();
        counter = engine::GameObject::Create("Counter")->AddComponent<PressCounter>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        button = Place(*canvas, "Button", {1, 1}, {100, 50})->AddComponent<uifw::Button>();
        button->onClick.push_back({&counter->gameObject(), "PressCounter", "Count"});
        slider = Place(*canvas, "Slider", {0, 0}, {400, 40})->AddComponent<uifw::Slider>();
        slider->maxValue = 10;
    }

    // With both anchors and the pivot on the same corner, the size delta is the full size and the
    // element sits flush in that corner. Corner {1, 1} with size {100, 50} on the 1280 x 720
    // screen gives 1180..1280 x 670..720.
    static engine::GameObject* Place(engine::GameObject& parent, const char* name, Vector2 corner, Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetParent(&parent.transform(), false);
        auto* rect = object->AddComponent<uifw::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = corner;
        rect->sizeDelta = size;
        return object;
    }

    // SDL's window points are the drawable's pixels here; y counts down from the top.
    InputRouter::Request Send(SDL_Event event) { return router.Handle(event, {1, 1}, kScreen); }
    // Drops the router's request; tests that check one use KeyEvent or Send.
    void Mouse(Uint32 type, int x, int yFromTop, Uint32 which = 0) { Send(SdlEvents::Mouse(type, x, yFromTop, which)); }
    InputRouter::Request KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = 0, Uint8 repeat = 0) {
        return Send(SdlEvents::Key(type, key, mod, repeat));
    }
    // Finger positions are fractions of the window from 0 to 1, not points: x 0.5 is pixel 640 of
    // 1280.
    void Finger(Uint32 type, SDL_FingerID id, float x, float yFromTop) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = yFromTop;
        Send(event);
    }
    // Returns the same object on each call, so references taken earlier in a test change with it.
    // Check a sample's values before taking the next.
    const engine::InputState& Sample() {
        input.Sample(world.inputFeed());
        return input;
    }

    // Comes first because the constructor body creates objects and the router is built from this
    // world's feed. Members are destroyed in reverse order, so the router goes before the pointer
    // and the world it was built with.
    engine::World world;
    PressCounter* counter;
    uifw::Button* button;
    uifw::Slider* slider;
    UiPointer ui;
    InputRouter router{world.inputFeed(), ui, world.Get<PadRouter>()};
    engine::InputState input;
};

TEST_F(UiInputTest, TheMouseIsThePointerAndTouchZeroFlippedToTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 600, 300);
    const engine::InputState& pressed = Sample();
    EXPECT_TRUE(pressed.pointerPressed);
    // The event's y of 300 from the top becomes 720 - 300 = 420 from the bottom.
    EXPECT_EQ(pressed.pointerPosition, (Vector2{600, 420}));
    ASSERT_EQ(pressed.touches.size(), 1u);
    EXPECT_EQ(pressed.touches[0].fingerId, 0);
    EXPECT_EQ(pressed.touches[0].phase, TouchPhase::Began);

    Mouse(SDL_MOUSEMOTION, 630, 280);
    const engine::InputState& moved = Sample();
    EXPECT_TRUE(moved.pointerHeld);
    // Moving from 300 to 280 from the top is a move up, so the flipped y delta is +20.
    EXPECT_EQ(moved.pointerDelta, (Vector2{30, 20}));
    EXPECT_EQ(moved.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved.touches[0].deltaPosition, (Vector2{30, 20}));

    Mouse(SDL_MOUSEBUTTONUP, 630, 280);
    const engine::InputState& released = Sample();
    EXPECT_TRUE(released.pointerReleased);
    EXPECT_EQ(released.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(counter->presses, 0) << "the game's press is not the button's";
}

// SDL can send a mouse event for a finger as well, marked with SDL_TOUCH_MOUSEID. The twin has to
// drive the pointer without adding a touch, or one finger would count as two.
TEST_F(UiInputTest, AFingerIsATouchAndItsMouseTwinOnlyThePointer) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_TOUCH_MOUSEID);
    const engine::InputState& down = Sample();
    EXPECT_TRUE(down.pointerPressed);
    ASSERT_EQ(down.touches.size(), 1u) << "the mouse twin is no second touch";
    // 0.5 of 1280 is 640, and 0.25 of 720 is 180 from the top, so 540 from the bottom.
    EXPECT_EQ(down.touches[0].position, (Vector2{640, 540}));

    Finger(SDL_FINGERDOWN, 78, 0.25f, 0.5f);
    const engine::InputState& two = Sample();
    ASSERT_EQ(two.touches.size(), 2u);
    // Checks just that the ids differ, not that they equal the ids SDL gave.
    EXPECT_NE(two.touches[0].fingerId, two.touches[1].fingerId);

    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONUP, 640, 180, SDL_TOUCH_MOUSEID);
    const engine::InputState& up = Sample();
    EXPECT_TRUE(up.pointerReleased);
    EXPECT_EQ(up.touches[0].phase, TouchPhase::Ended);
    // The second finger sent nothing since the last sample, so it stays in the list as stationary.
    EXPECT_EQ(up.touches[1].phase, TouchPhase::Stationary);
}

TEST_F(UiInputTest, AButtonIsPressedWhenLetGoOverItAndTheGameSeesNothing) {
    // 20 from the top is 700 from the bottom, inside the button's 670..720.
    Mouse(SDL_MOUSEBUTTONDOWN, 1230, 20);
    EXPECT_EQ(ui.held(), &button->gameObject());
    Mouse(SDL_MOUSEBUTTONUP, 1235, 25);
    EXPECT_EQ(counter->presses, 1);
    const engine::InputState& state = Sample();
    EXPECT_FALSE(state.pointerPressed);
    EXPECT_FALSE(state.pointerReleased);
    EXPECT_TRUE(state.touches.empty());

    Mouse(SDL_MOUSEBUTTONDOWN, 1230, 20);
    // Drags off the button before letting go, so the press begins on it but does not end there.
    Mouse(SDL_MOUSEMOTION, 900, 300);
    Mouse(SDL_MOUSEBUTTONUP, 900, 300);
    EXPECT_EQ(counter->presses, 1) << "let go away from the button: no press";

    button->interactable = false;
    Mouse(SDL_MOUSEBUTTONDOWN, 1230, 20);
    Mouse(SDL_MOUSEBUTTONUP, 1230, 20);
    EXPECT_EQ(counter->presses, 1);
    // Down and up both fall between two samples, and the release is still reported to the game.
    EXPECT_TRUE(Sample().pointerReleased) << "a button that cannot be pressed does not take the pointer";
}

TEST_F(UiInputTest, ASliderFollowsTheDragAcrossItsWidth) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    // A quarter of the 400 wide slider: 100 / 400 * 10 = 2.5. The y of 700 from the top is 20 from
    // the bottom, within the slider's height of 40.
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    // Now 70 from the bottom, above the slider, yet the drag goes on: 300 / 400 * 10 = 7.5.
    Mouse(SDL_MOUSEMOTION, 300, 650);
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f) << "the drag follows x wherever y goes";
    Mouse(SDL_MOUSEMOTION, 900, 700);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "past the end it stays at the top";
    Mouse(SDL_MOUSEBUTTONUP, 900, 700);
    Mouse(SDL_MOUSEMOTION, 0, 700);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "let go, it no longer follows";
    EXPECT_TRUE(Sample().touches.empty());
}

TEST_F(UiInputTest, AFingerOnTheUiDoesNotTurnTheView) {
    // The same point as the mouse twin below, 100 by 700, written as fractions of the window. Both
    // events have to be kept from the game: the finger as a touch, the twin as the pointer.
    Finger(SDL_FINGERDOWN, 5, 100.0f / 1280, 700.0f / 720);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERMOTION, 5, 200.0f / 1280, 700.0f / 720);
    Mouse(SDL_MOUSEMOTION, 200, 700, SDL_TOUCH_MOUSEID);
    // The drag ends at 200 of 400, half of the range up to 10.
    EXPECT_NEAR(slider->value(), 5, 1e-4f);
    const engine::InputState& state = Sample();
    EXPECT_TRUE(state.touches.empty());
    EXPECT_FALSE(state.pointerHeld);
}

TEST_F(UiInputTest, KeysGoByNameOnceAndComeUpWhenTheWindowLosesFocus) {
    KeyEvent(SDL_KEYDOWN, SDLK_r);
    KeyEvent(SDL_KEYDOWN, SDLK_r, 0, 1);  // held: the repeat is not a new press
    KeyEvent(SDL_KEYDOWN, SDLK_2);
    const engine::InputState& down = Sample();
    EXPECT_TRUE(down.keysPressed.contains("R"));
    EXPECT_TRUE(down.keysPressed.contains("2"));
    Mouse(SDL_MOUSEBUTTONDOWN, 600, 300);
    // Uses up the press, so the touch has already begun when the focus goes and the next sample
    // can show how it ends.
    Sample();

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    const engine::InputState& away = Sample();
    EXPECT_TRUE(away.keysReleased.contains("R"));
    EXPECT_TRUE(away.keysHeld.empty());
    EXPECT_TRUE(away.pointerReleased);
    // Losing the focus ends the touch as canceled, not ended, so a game can tell it from a finger
    // lifted on purpose.
    EXPECT_EQ(away.touches[0].phase, TouchPhase::Canceled);
}

TEST_F(UiInputTest, F11AndAltEnterToggleFullScreenAndAreNotGameKeys) {
    EXPECT_EQ(KeyEvent(SDL_KEYDOWN, SDLK_F11), InputRouter::Request::ToggleFullscreen);
    EXPECT_EQ(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), InputRouter::Request::ToggleFullscreen);
    // Without Alt the same key asks nothing of the window and goes to the game, which is why the
    // sample below holds "Return".
    EXPECT_EQ(KeyEvent(SDL_KEYDOWN, SDLK_RETURN), InputRouter::Request::None);
    const engine::InputState& state = Sample();
    EXPECT_FALSE(state.keysPressed.contains("F11"));
    EXPECT_TRUE(state.keysPressed.contains("Return"));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Send(quit), InputRouter::Request::Quit);
}

TEST_F(UiInputTest, TheTopmostInteractiveElementTakesThePress) {
    // A second button over the first, later in the hierarchy: it is on top.
    engine::GameObject* canvas = &button->transform().parent()->gameObject();
    // Covers 1220..1280 x 690..720, so just part of the first button lies under it.
    auto* over = Place(*canvas, "Over", {1, 1}, {60, 30})->AddComponent<uifw::Button>();
    const auto elements = uifw::UiLayout::Collect(kScreen);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].object, &button->gameObject()) << "drawn in hierarchy order";
    // Presses the pointer directly, without the router, so positions here are already pixels from
    // the bottom left. {1270, 710} is inside both buttons; {1200, 680} below is inside the first
    // alone.
    ui.Press({1270, 710}, elements);
    EXPECT_EQ(ui.held(), &over->gameObject());
    ui.Press({1200, 680}, elements);
    EXPECT_EQ(ui.held(), &button->gameObject());
    over->gameObject().SetActive(false);
    EXPECT_EQ(uifw::UiLayout::Collect(kScreen).size(), 2u) << "an inactive element is not on the screen";
}

}  // namespace
