#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <set>
#include <string>

#include "app/window/AdPointer.h"
#include "app/window/StorePointer.h"
#include "app/window/UiPointer.h"
#include "engine/core/Math.h"

namespace engine {
class InputFeed;
}
class PadRouter;

// Turns the window's events into the engine's input: the left mouse button is the primary
// pointer and, while held, also touch 0, so the touch aiming works with a mouse; fingers are
// touches (SDL also reports the first finger as the mouse, which makes it the pointer); keys
// go by the game's names. A press that lands on a UI button or slider goes to the UI instead
// and the game never sees it; so does one on an ad's banner. While a full-screen ad is up the
// game hears nothing at all (Escape included, as a phone's back button does nothing on a
// rewarded video): the only thing to press is the ad's close button. The store's confirmation
// sheet holds the game the same way, with its own buttons. Positions become pixels of the
// drawable with the origin at the bottom left. Game controllers go to the pad (PadRouter), opened
// as they are plugged in and closed as they are pulled out; the other devices tell the pad that
// the player has gone back to them.
class InputRouter {
public:
    enum class Request { None, ToggleFullscreen, Quit };

    InputRouter(engine::InputFeed& feed, UiPointer& ui, PadRouter& pad);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // `pointsToPixels`: drawable pixels per window point; `screenSize`: the drawable's size.
    Request Handle(const SDL_Event& event, engine::Vector2 pointsToPixels, engine::Vector2 screenSize);
    // Once a frame, before its events: when a full-screen ad or the store's sheet has come up,
    // what the game held (keys, pointer, touches) is let go.
    void HoldWhileAdShows();

private:
    void MouseButton(const SDL_MouseButtonEvent& button, bool down, engine::Vector2 at, engine::Vector2 screen);
    void MouseMotion(engine::Vector2 at);
    void Finger(const SDL_TouchFingerEvent& finger, engine::Vector2 screen);
    Request Key(const SDL_KeyboardEvent& key, bool down);
    void PadAdded(int deviceIndex);
    void PadRemoved(SDL_JoystickID id);
    void PadAxis(const SDL_ControllerAxisEvent& axis);
    void PadButton(const SDL_ControllerButtonEvent& button, bool down);
    void ReleaseEverything();
    int TakeTouchId();
    // A full-screen ad or the store's sheet is up: the game hears nothing of the player.
    static bool OverlayUp();

    engine::InputFeed& feed_;
    UiPointer& ui_;
    PadRouter& pad_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    engine::Vector2 stick_{0, 0};
    AdPointer ads_;
    StorePointer store_;
    // Who the held mouse button's press went to, until its release.
    enum class MouseOwner { None, Game, Ui, Ad, Store };
    MouseOwner mouseOwner_ = MouseOwner::None;
    bool adWasUp_ = false;         // a full-screen ad or the store's sheet was up at the last frame
    bool pointerIsTouch_ = false;  // the held pointer is also a touch (a real mouse)
    int mouseTouchId_ = -1;
    engine::Vector2 lastPointer_;
    std::map<SDL_FingerID, int> fingers_;  // to touch ids; -1 for a finger the UI took
    std::set<int> touchIds_;
    std::set<std::string> keysHeld_;
};
