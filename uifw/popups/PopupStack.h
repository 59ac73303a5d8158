#pragma once

#include <cstddef>
#include <optional>

namespace engine {
class GameObject;
}

namespace uifw {

class Popup;

// The popups on screen, in the order they were shown. A shown popup is modal: while one is
// open, input is for the topmost popup only, not for the world or the widgets below it. The
// window's input router, the runner's presses and the game's controls ask here.
class PopupStack {
public:
    // Asking
    static bool IsModalOpen();
    static Popup* Top();  // none when no popup is open
    // Whether input may reach `object`: no popup is open, or the object is in the top popup.
    static bool ReachesInput(const engine::GameObject& object);
    // Where an open popup is among the open ones, 0 for the first shown; none when it is not open.
    static std::optional<std::size_t> PlaceInStack(const Popup& popup);

    // Kept by the popups themselves: from the start of their show to the end of their hide.
    static void Push(Popup& popup);
    static void Remove(Popup& popup);
};

}  // namespace uifw
