/*
 * Feeds SDL controller, key and window events to InputRouter and checks what the world's input
 * says after them. An event shows in world_->input() only once a frame has run, so each step sends
 * its events, runs a frame and then reads. The pad's connection lives in the world's PadRouter,
 * which the router is given and which the tests connect and disconnect directly.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "SdlEvents.h"
#include "app/headless/PadRouter.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "engine/core/World.h"
#include "game/data/KeyBindings.h"
#include "support/engine/WorldFixture.h"

namespace {

constexpr engine::Vector2 kPadScreen{1280, 720};

// The window's router with a pad connected (as a controller plugged in would connect it), fed
// SDL's events as the window hands them on.
class PadInputTest : public WorldFixture {
protected:
    // Without a connected pad its buttons are ignored, as the test that pulls it out shows.
    PadInputTest() { world_->Get<PadRouter>().Connect(); }

    InputRouter::Request Send(const SDL_Event& event) { return router_.Handle(event, {1, 1}, kPadScreen); }
    // Press and release differ only in the event's type; the other fields stay zero.
    void Button(Uint32 type, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = button;
        Send(event);
    }
    // SDL gives a stick -32768 to 32767 and a trigger 0 to 32767, with 0 at rest for both.
    void Axis(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        Send(event);
    }

    // Declared before the router, which is constructed with it; members are initialised in the
    // order of their declaration.
    UiPointer ui_;
    InputRouter router_{world_->inputFeed(), ui_, world_->Get<PadRouter>()};
};

TEST_F(PadInputTest, TheDpadAndABAreTheFocusKeysAndTheTriggerHoldsThePointerAtTheMiddle) {
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    Frames(1);
    EXPECT_TRUE(world_->input().keysPressed.contains("Down Arrow"));
    EXPECT_TRUE(world_->input().keysPressed.contains("Return"));
    EXPECT_TRUE(world_->input().usingPad);
    // Two releases and a new press fall into the same frame, and each has to be reported.
    Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    Frames(1);
    EXPECT_TRUE(world_->input().keysReleased.contains("Return"));
    EXPECT_TRUE(world_->input().keysPressed.contains("Escape"));

    // The trigger pulled fully presses the pointer at the middle of the screen: 1280 / 2 = 640 and
    // 720 / 2 = 360.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frames(1);
    EXPECT_TRUE(world_->input().pointerPressed);
    EXPECT_FLOAT_EQ(world_->input().pointerPosition.x, 640);
    EXPECT_FLOAT_EQ(world_->input().pointerPosition.y, 360);
    // SDL's stick y grows downwards: pushed up, the aim goes up.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -SDL_JOYSTICK_AXIS_MAX);
    // The pointer's y counts from the bottom, so aiming up makes it larger than 360.
    Frames(1);
    EXPECT_GT(world_->input().pointerPosition.y, 360);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Frames(1);
    EXPECT_TRUE(world_->input().pointerReleased);
}

TEST_F(PadInputTest, AKeyPutsTheHintsBackOnTheKeysAndPullingThePadOutLetsGoOfWhatItHeld) {
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    Frames(1);
    EXPECT_TRUE(world_->input().pointerHeld);
    // No release event was sent for the trigger or for A; disconnecting alone has to let go of
    // both by the next frame.
    world_->Get<PadRouter>().Disconnect();
    Frames(1);
    EXPECT_FALSE(world_->input().pointerHeld);
    EXPECT_TRUE(world_->input().keysReleased.contains("Return"));
    EXPECT_FALSE(world_->input().usingPad);
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    Frames(1);
    EXPECT_FALSE(world_->input().keysPressed.contains("Return")) << "a pad pulled out is heard no more";

    world_->Get<PadRouter>().Connect();
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
    Frames(1);
    EXPECT_TRUE(world_->input().usingPad);
    // The pad is still connected here; a key press alone is enough to turn usingPad off.
    Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_r));
    Frames(1);
    EXPECT_FALSE(world_->input().usingPad);
}

TEST_F(PadInputTest, WhatThePadHoldsIsLetGoWhenTheWindowLosesTheFocus) {
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP);
    Frames(1);
    ASSERT_TRUE(world_->input().pointerHeld);
    // SDL reports the loss of focus as a window event with its own kind inside, so both fields
    // must be set.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(lost);
    Frames(1);
    EXPECT_TRUE(world_->input().pointerReleased);
    EXPECT_FALSE(world_->input().keysHeld.contains("Up Arrow"));
}

TEST_F(PadInputTest, TheFullScreenKeyIsTheOneBound) {
    ASSERT_EQ(KeyBindings::Bind(KeyBindings::Action::FullScreen, "G"), "");
    // The bound key is answered with a request to the window and, as the last check shows, kept
    // from the game; F11, no longer bound, goes the other way.
    EXPECT_EQ(Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_g)), InputRouter::Request::ToggleFullscreen);
    EXPECT_EQ(Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_F11)), InputRouter::Request::None);
    Frames(1);
    EXPECT_TRUE(world_->input().keysPressed.contains("F11")) << "F11 is a game key now";
    EXPECT_FALSE(world_->input().keysPressed.contains("G"));
}

}  // namespace
