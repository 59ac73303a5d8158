/*
 * Forwards UI events and popup happenings to the trace sink through two watchers. The constructor
 * keeps the ids that registration returned, and the destructor hands each back to the source it
 * came from.
 */
#include "app/headless/UiTraces.h"

#include <string>

#include "engine/system/TraceSink.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/PopupTrace.h"

UiTraces::UiTraces()
    : eventWatcher_(uifw::UiEvents::AddWatcher([](std::string_view event) { engine::TraceSink::Write("ui", event); })),
      popupWatcher_(uifw::PopupTrace::AddWatcher([](uifw::PopupTrace::Kind kind, std::string_view popup) {
          engine::TraceSink::Write("popup", std::string(uifw::PopupTrace::KindName(kind)) + " " + std::string(popup));
      })) {}

UiTraces::~UiTraces() {
    uifw::UiEvents::RemoveWatcher(eventWatcher_);
    uifw::PopupTrace::RemoveWatcher(popupWatcher_);
}
