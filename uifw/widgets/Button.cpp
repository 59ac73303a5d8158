/*
 * Carries out a press: the watchers shared by all buttons hear of it first, then the button's own
 * bindings run.
 */
#include "uifw/widgets/Button.h"

#include "uifw/WatcherList.h"

namespace uifw {
namespace {

WatcherList<const Button&>& PressWatchers() {
    static WatcherList<const Button&> watchers;
    return watchers;
}

}  // namespace

bool Button::Press() {
    // A refused press reaches neither watchers nor bindings; the result tells the caller.
    if (!isActiveAndEnabled() || !interactable) return false;
    PressWatchers().Notify(*this);
    CallBindings(onClick, "button \"" + gameObject().name() + "\"");
    return true;
}

int Button::AddPressWatcher(std::function<void(const Button&)> watcher) { return PressWatchers().Add(std::move(watcher)); }
void Button::RemovePressWatcher(int id) { PressWatchers().Remove(id); }

}  // namespace uifw
