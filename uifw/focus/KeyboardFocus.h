#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "uifw/focus/FocusOrder.h"
#include "uifw/layout/UiElement.h"

namespace uifw {

// The keyboard's focus on the UI, the same on every screen: Tab and Shift+Tab go through the
// controls in reading order, the arrows to the nearest one that way (Left and Right move a focused
// slider instead), Return presses a button or flips a toggle. The first of these keys only shows
// the focus; a pointer press hides it again (a gamepad's trigger does not). A focus whose control
// went away or lies under a popup now moves to the first control on top, and a focus in a scroll
// list scrolls it into view. Each move of the focus is traced ("focus": the control's path).
class KeyboardFocus : public engine::WorldSystem {
public:
    enum class Key { Next, Previous, Up, Down, Left, Right, Press };

    // The focused control while the focus shows; none otherwise.
    const engine::GameObject* shown() const;

    // Each frame, after the updates: the focus's keys of the frame, on the screen as laid out.
    void AfterRoutines() override;

    // "Focus.path" for the headless runner: the shown focus's object path, "" when none shows.
    static void RegisterInspectables();

private:
    static std::vector<Key> KeysOfThisFrame();
    void Answer(Key key, const std::vector<UiElement>& elements);
    // Keeps a shown focus on a reachable control, and in view in its scroll list.
    void Follow(const std::vector<UiElement>& elements);
    void FocusOn(const UiElement* element);
    void PressFocused();
    bool MoveSlider(int step);

    engine::Handle<engine::GameObject> focused_;
    bool shown_ = false;
};

}  // namespace uifw
