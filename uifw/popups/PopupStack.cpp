/*
 * Keeps the open popups in one list, oldest first, and decides from it where input may go. Access
 * goes through Shown(), which first drops handles whose popup is gone, so the last entry is a live
 * popup.
 */
#include "uifw/popups/PopupStack.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/popups/Popup.h"

namespace uifw {
namespace {

// Handles, so a popup destroyed by other means (its scene unloaded) simply drops out.
std::vector<engine::Handle<Popup>>& Shown() {
    static std::vector<engine::Handle<Popup>> shown;
    std::erase_if(shown, [](const engine::Handle<Popup>& popup) { return !popup; });
    return shown;
}

}  // namespace

bool PopupStack::IsModalOpen() { return !Shown().empty(); }

Popup* PopupStack::Top() {
    auto& shown = Shown();
    return shown.empty() ? nullptr : shown.back().Get();
}

bool PopupStack::ReachesInput(const engine::GameObject& object) {
    const Popup* top = Top();
    if (!top) return true;
    // Walks from the object up through its parents; meeting the top popup's object means the
    // object is that popup or lies inside it.
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &top->gameObject()) return true;
    return false;
}

std::optional<std::size_t> PopupStack::PlaceInStack(const Popup& popup) {
    const auto& shown = Shown();
    for (std::size_t place = 0; place < shown.size(); ++place)
        if (shown[place].Get() == &popup) return place;
    return std::nullopt;
}

void PopupStack::Push(Popup& popup) {
    // Removing first keeps each popup in the list once: pushing A onto A, B gives B, A.
    Remove(popup);
    Shown().emplace_back(&popup);
}

void PopupStack::Remove(Popup& popup) {
    std::erase_if(Shown(), [&popup](const engine::Handle<Popup>& shown) { return shown.Get() == &popup; });
}

}  // namespace uifw
