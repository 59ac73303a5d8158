/*
 * Passes popup events on to the registered watchers. AddWatcher returns the id that RemoveWatcher
 * needs.
 */
#include "uifw/popups/PopupTrace.h"

#include "uifw/WatcherList.h"

namespace uifw {
namespace {

WatcherList<PopupTrace::Kind, std::string_view>& PopupWatchers() {
    // Being local to the function, the list is built on first use, so a watcher may be added even
    // during static initialisation.
    static WatcherList<PopupTrace::Kind, std::string_view> watchers;
    return watchers;
}

}  // namespace

std::string_view PopupTrace::KindName(Kind kind) {
    switch (kind) {
        case Kind::Show: return "show";
        case Kind::Hide: return "hide";
        case Kind::Missing: return "missing";
    }
    return "";
}

int PopupTrace::AddWatcher(std::function<void(Kind kind, std::string_view popupName)> watcher) {
    return PopupWatchers().Add(std::move(watcher));
}

void PopupTrace::RemoveWatcher(int id) { PopupWatchers().Remove(id); }

void PopupTrace::Notify(Kind kind, std::string_view popupName) { PopupWatchers().Notify(kind, popupName); }

}  // namespace uifw
