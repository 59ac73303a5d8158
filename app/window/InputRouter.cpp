/*
 * Sorts each SDL event to one receiver: the ad, the store's sheet, the UI, the pad or the game's
 * input feed. The receiver of a mouse press is remembered in mouseOwner_, and its moves and
 * release follow that owner wherever the pointer has gone by then. Fingers, keys and touch ids are
 * recorded while held, so a release is passed on only if its press was. ReleaseEverything ends
 * these holds when the focus is lost or an overlay comes up, and HoldWhileAdShows has to run
 * before a frame's events for that to happen in time.
 */
#include "app/window/InputRouter.h"

#include <SDL_touch.h>

#include <utility>

#include "app/headless/PadRouter.h"
#include "app/window/KeyNames.h"
#include "engine/system/Log.h"
#include "engine/input/Input.h"
#include "game/data/KeyBindings.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/popups/PopupStack.h"

using engine::TouchPhase;
using engine::Vector2;

namespace {

// Scales window points to drawable pixels and turns y over, as SDL counts it from the top. With a
// scale of 2 and a screen 1440 high, a click at y 100 becomes 1440 - 200 = 1240.
Vector2 PixelsOf(int x, int y, Vector2 pointsToPixels, Vector2 screen) {
    return {static_cast<float>(x) * pointsToPixels.x, screen.y - static_cast<float>(y) * pointsToPixels.y};
}

}  // namespace

InputRouter::InputRouter(engine::InputFeed& feed, UiPointer& ui, PadRouter& pad) : feed_(feed), ui_(ui), pad_(pad) {}

// The controllers must be closed while SDL is still up, so the router has to be gone before
// SDL_Quit.
InputRouter::~InputRouter() {
    for (const auto& [id, controller] : pads_) SDL_GameControllerClose(controller);
}

InputRouter::Request InputRouter::Handle(const SDL_Event& event, Vector2 pointsToPixels, Vector2 screen) {
    switch (event.type) {
    case SDL_QUIT:
        return Request::Quit;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            MouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN,
                        PixelsOf(event.button.x, event.button.y, pointsToPixels, screen), screen);
        return Request::None;
    case SDL_MOUSEMOTION:
        MouseMotion(PixelsOf(event.motion.x, event.motion.y, pointsToPixels, screen));
        return Request::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Finger(event.tfinger, screen);
        return Request::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return Key(event.key, event.type == SDL_KEYDOWN);
    case SDL_CONTROLLERDEVICEADDED:
        PadAdded(event.cdevice.which);
        return Request::None;
    case SDL_CONTROLLERDEVICEREMOVED:
        PadRemoved(event.cdevice.which);
        return Request::None;
    case SDL_CONTROLLERAXISMOTION:
        PadAxis(event.caxis);
        return Request::None;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        PadButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
        return Request::None;
    case SDL_WINDOWEVENT:
        // Keys and buttons let go while another window has the focus would stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
        return Request::None;
    default:
        return Request::None;
    }
}

bool InputRouter::OverlayUp() { return AdPointer::FullScreenUp() || StorePointer::SheetUp(); }

// Acts only on the change from no overlay to an overlay, so the holds are released once and not
// again on each frame the overlay stays.
void InputRouter::HoldWhileAdShows() {
    const bool up = OverlayUp();
    if (up && !adWasUp_) ReleaseEverything();
    adWasUp_ = up;
}

void InputRouter::MouseButton(const SDL_MouseButtonEvent& button, bool down, Vector2 at, Vector2 screen) {
    lastPointer_ = at;
    pad_.OtherDeviceUsed();
    // A finger arrives twice, as itself and as the mouse: as the mouse it is only the pointer.
    const bool realMouse = button.which != SDL_TOUCH_MOUSEID;
    if (down) {
        // A second press while one is held changes nothing: the first owner keeps the button until
        // its release.
        if (mouseOwner_ != MouseOwner::None) return;
        // The order of these tests is the order of precedence: ad, store, UI, then game. The first
        // to take the press also gets the release.
        if (ads_.Press(at, screen)) {
            mouseOwner_ = MouseOwner::Ad;
            return;
        }
        if (store_.Press(at, screen)) {
            mouseOwner_ = MouseOwner::Store;
            return;
        }
        // A press off every widget under an open popup is the popup's: the world never sees it.
        if (ui_.Press(at, uifw::UiLayout::Collect(screen)) || uifw::PopupStack::IsModalOpen()) {
            mouseOwner_ = MouseOwner::Ui;
            return;
        }
        mouseOwner_ = MouseOwner::Game;
        feed_.PointerDown(at);
        // For a finger's mouse twin no touch is sent here, because Finger already reports it;
        // otherwise one finger would count as two touches.
        pointerIsTouch_ = realMouse;
        if (pointerIsTouch_) {
            mouseTouchId_ = TakeTouchId();
            feed_.TouchEvent(mouseTouchId_, TouchPhase::Began, at);
        }
        return;
    }
    // The owner is cleared before the release is handed on, whichever branch follows. A release
    // with no recorded owner, such as one after ReleaseEverything, ends at None.
    const MouseOwner owner = std::exchange(mouseOwner_, MouseOwner::None);
    switch (owner) {
    case MouseOwner::None:
        return;
    case MouseOwner::Ad:
        ads_.Release(at, screen);
        return;
    case MouseOwner::Store:
        store_.Release(at, screen);
        return;
    case MouseOwner::Ui:
        ui_.Release(at);
        return;
    case MouseOwner::Game:
        break;
    }
    feed_.PointerUp(at);
    if (pointerIsTouch_) {
        feed_.TouchEvent(mouseTouchId_, TouchPhase::Ended, at);
        touchIds_.erase(mouseTouchId_);
        pointerIsTouch_ = false;
    }
}

void InputRouter::MouseMotion(Vector2 at) {
    lastPointer_ = at;
    // The ad and the store act on press and release alone, so their moves are dropped, as are all
    // moves under an overlay.
    if (mouseOwner_ == MouseOwner::Ad || mouseOwner_ == MouseOwner::Store || OverlayUp()) return;
    if (mouseOwner_ == MouseOwner::Ui) {
        ui_.Drag(at);
        return;
    }
    // Moves with no button held get here too, so the game can follow a hovering pointer; the touch
    // moves only while its press is held.
    feed_.PointerMove(at);
    if (mouseOwner_ == MouseOwner::Game && pointerIsTouch_) feed_.TouchEvent(mouseTouchId_, TouchPhase::Moved, at);
}

void InputRouter::Finger(const SDL_TouchFingerEvent& finger, Vector2 screen) {
    // SDL gives finger positions as fractions of the window, with y downwards. On a 1000 by 800
    // screen, (0.25, 0.25) becomes (250, 600).
    const Vector2 at{finger.x * screen.x, (1 - finger.y) * screen.y};
    if (finger.type == SDL_FINGERDOWN) {
        if (fingers_.contains(finger.fingerId)) return;
        // An ad, the store's sheet or the UI takes this finger through its mouse twin; the aiming
        // must not turn with it.
        if (AdPointer::Hits(at, screen) || StorePointer::SheetUp() ||
            UiPointer::Hits(at, uifw::UiLayout::Collect(screen)) || uifw::PopupStack::IsModalOpen()) {
            // The -1 keeps the finger known but without a touch, so its later moves and its
            // lifting are swallowed below, even if it slides off the widget.
            fingers_[finger.fingerId] = -1;
            return;
        }
        const int id = TakeTouchId();
        fingers_[finger.fingerId] = id;
        feed_.TouchEvent(id, TouchPhase::Began, at);
        return;
    }
    pad_.OtherDeviceUsed();
    const auto it = fingers_.find(finger.fingerId);
    if (it == fingers_.end()) return;
    // The id is copied first because erasing the entry on the next line makes the iterator
    // invalid.
    const int id = it->second;
    if (finger.type == SDL_FINGERUP) fingers_.erase(it);
    if (id < 0) return;
    if (finger.type == SDL_FINGERUP) {
        feed_.TouchEvent(id, TouchPhase::Ended, at);
        touchIds_.erase(id);
    } else {
        feed_.TouchEvent(id, TouchPhase::Moved, at);
    }
}

InputRouter::Request InputRouter::Key(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const std::string name = KeyNames::Of(code);
    // This test comes before the overlay test, so full screen can be toggled while an ad is up.
    // Both press and release stop here and the game never hears of the key; leaving out repeats
    // keeps a held key from toggling back and forth.
    if ((!name.empty() && name == KeyBindings::KeyOf(KeyBindings::Action::FullScreen)) || (alt && code == SDLK_RETURN))
        return down && !key.repeat ? Request::ToggleFullscreen : Request::None;
    if (key.repeat) return Request::None;
    // Only presses are blocked. A release may still pass, since keysHeld_ decides below whether
    // the game has anything to let go.
    if (down && OverlayUp()) return Request::None;
    if (name.empty()) return Request::None;
    pad_.OtherDeviceUsed();
    if (down) {
        keysHeld_.insert(name);
        feed_.KeyDown(name);
    } else if (keysHeld_.erase(name) > 0) {
        feed_.KeyUp(name);
    }
    return Request::None;
}

void InputRouter::PadAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        engine::Log::Info(std::string("a gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, while removal goes by the instance id, so the map is
    // keyed by the latter.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A pad there at the start is announced once more after it was opened.
    if (pads_.contains(id)) {
        // SDL counts the opens of a controller, so this close takes back only the second one and
        // the stored pointer stays valid.
        SDL_GameControllerClose(controller);
        return;
    }
    pads_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    engine::Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
    pad_.Connect();
}

void InputRouter::PadRemoved(SDL_JoystickID id) {
    const auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    engine::Log::Info("gamepad disconnected");
    // The pad counts as connected until the last controller is gone, so pulling out one of two
    // changes nothing for it.
    if (pads_.empty()) pad_.Disconnect();
}

void InputRouter::PadAxis(const SDL_ControllerAxisEvent& axis) {
    if (OverlayUp()) return;
    // Brings SDL's 16-bit range to about -1 to 1: a raw value of 16384 gives roughly 0.5.
    const float value = static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick_.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: stick_.y = -value; break;  // SDL's y grows downwards
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad_.Trigger(value); return;
    default: return;
    }
    // An SDL event carries one axis only, so stick_ keeps the other and both go out together.
    pad_.Stick(stick_);
}

void InputRouter::PadButton(const SDL_ControllerButtonEvent& button, bool down) {
    // As with keys, an overlay stops presses but lets releases through, so a button cannot stay
    // held behind it.
    if (down && OverlayUp()) return;
    std::optional<PadRouter::Button> pressed;
    switch (button.button) {
    case SDL_CONTROLLER_BUTTON_A: pressed = PadRouter::Button::A; break;
    case SDL_CONTROLLER_BUTTON_B: pressed = PadRouter::Button::B; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: pressed = PadRouter::Button::Up; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pressed = PadRouter::Button::Down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pressed = PadRouter::Button::Left; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pressed = PadRouter::Button::Right; break;
    default: return;
    }
    if (down)
        pad_.Press(*pressed);
    else
        pad_.Release(*pressed);
}

// Ends what is held as if the player had let go, but without setting anything off: widgets get a
// release off their area, and touches are canceled rather than ended. Once the records are
// cleared, the real releases that come later find no entry and are ignored.
void InputRouter::ReleaseEverything() {
    pad_.LetGoEverything();
    stick_ = {0, 0};
    for (const std::string& name : keysHeld_) feed_.KeyUp(name);
    keysHeld_.clear();
    switch (mouseOwner_) {
    case MouseOwner::Ui:
        ui_.Release({-1, -1});  // off every widget: nothing is pressed
        mouseOwner_ = MouseOwner::None;
        break;
    case MouseOwner::Ad:
        ads_.Release({-1, -1}, {0, 0});  // off the close button: nothing is pressed
        mouseOwner_ = MouseOwner::None;
        break;
    case MouseOwner::Game:
        mouseOwner_ = MouseOwner::None;
        feed_.PointerUp(lastPointer_);
        if (pointerIsTouch_) feed_.TouchEvent(mouseTouchId_, TouchPhase::Canceled, lastPointer_);
        pointerIsTouch_ = false;
        break;
    case MouseOwner::Store:  // the sheet's press ends with its own release
    case MouseOwner::None:
        break;
    }
    // Fingers that went to the UI hold -1 and have no touch to cancel. No position is kept per
    // finger, so the pointer's last one is sent.
    for (const auto& [finger, id] : fingers_)
        if (id >= 0) feed_.TouchEvent(id, TouchPhase::Canceled, lastPointer_);
    fingers_.clear();
    touchIds_.clear();
}

// Gives the lowest free id: with 0 and 2 in use, the next is 1. Ids are used again once their
// touch has ended.
int InputRouter::TakeTouchId() {
    int id = 0;
    while (touchIds_.contains(id)) ++id;
    touchIds_.insert(id);
    return id;
}
