/*
 * Keeps the open page in m_currentState and turns page names into UI events. A name goes through
 * ParseMenuState to a page, and PageEvent builds the event from the page's own spelling, so
 * "store" still sends "Go To Store". The static functions that list events use the same two steps,
 * which keeps what is declared equal to what is sent.
 */
#include "game/ui/MenuStateCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/services/Tracking.h"
#include "uifw/events/UiEvents.h"

namespace UiCtrl {
namespace {
const engine::RunState::Registration menuStateCtrlRunState("UiCtrl::MenuStateCtrl", [] { MenuStateCtrl::Instance.Reset(); });
}  // namespace

void MenuStateCtrl::Awake() { Instance = this; }

std::string MenuStateCtrl::PageEvent(MenuState state) { return "Go To " + std::string(MenuStateName(state)); }

std::vector<std::string> MenuStateCtrl::PageEvents() {
    std::vector<std::string> events;
    // Each name comes from the very table ParseMenuState searches, so the optional holds a page
    // here.
    for (const std::string_view name : engine::EnumTraits<MenuState>::names)
        events.push_back(PageEvent(*ParseMenuState(name)));
    return events;
}

// A missing argument, one that is no string and a name of no page all end in an empty list.
std::vector<std::string> MenuStateCtrl::PageEventOf(const engine::InspectValue* pageName) {
    const auto name = pageName ? engine::InspectAsString(*pageName) : std::nullopt;
    const std::optional<MenuState> page = name ? ParseMenuState(*name) : std::nullopt;
    if (!page) return {};
    return {PageEvent(*page)};
}

void MenuStateCtrl::GoToPage(std::string name) {
    const std::optional<MenuState> page = ParseMenuState(name);
    if (!page) {
        engine::Log::Info("GoToPage: \"" + name + "\" is no menu page");
        return;
    }
    engine::Log::Info("GoToPage: " + std::string(MenuStateName(*page)));
    if (*page == m_currentState) return;
    // Stored before the event goes out, so whoever reads the state in answer to it finds the new
    // page.
    m_currentState = *page;
    uifw::UiEvents::Send(PageEvent(m_currentState));
}

// Skips GoToPage on purpose, as that sends nothing for the page already open.
void MenuStateCtrl::BackToMenu() { uifw::UiEvents::Send(PageEvent(m_currentState)); }

void MenuStateCtrl::UniMenuLoadSuccess() {
    // Any non-empty stored value counts as reported; "logged" is written after the tracking call.
    if (!engine::Prefs::GetString(kLoadedKey, "").empty()) return;
    Tracking::Tracking::Track(kLoadedKey, "");
    engine::Prefs::SetString(kLoadedKey, "logged");
}

void MenuStateCtrl::RegisterInspectables() {
    engine::Inspector::RegisterLookup("MenuStateCtrl.m_currentState", [](engine::Inspector::Indices) {
        const MenuStateCtrl* ctrl = Instance.Get();
        if (!ctrl) return engine::Inspector::Result{std::nullopt, "no MenuStateCtrl is loaded"};
        return engine::Inspector::Result{std::string(MenuStateName(ctrl->m_currentState)), {}};
    });
}

}  // namespace UiCtrl
