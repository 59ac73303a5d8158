#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/MenuState.h"

namespace engine {
class GameObject;
}

namespace UiCtrl {

// Remembers which main menu page is open and sends the UI event that opens a page; the
// navigation graph answers the event. The menu's buttons and graph call these operations.
class MenuStateCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MenuStateCtrl";
    static void Describe(engine::FieldSet<MenuStateCtrl>& fields) {
        fields.Field("graphController", &MenuStateCtrl::graphController)
            .Field("m_currentState", &MenuStateCtrl::m_currentState)
            .Method("GoToPage", &MenuStateCtrl::GoToPage)
            .SendsFor(&MenuStateCtrl::PageEventOf)
            .Method("BackToMenu", &MenuStateCtrl::BackToMenu)
            .Sends(PageEvents())
            .Method("UniMenuLoadSuccess", &MenuStateCtrl::UniMenuLoadSuccess);
    }

    // The one created last.
    static inline engine::Handle<MenuStateCtrl> Instance;

    // Pages
    // Opens the page of that name, in any case ("store"): sends "Go To Store" unless it is open
    // already. A name of no page changes nothing.
    void GoToPage(std::string name);
    // Sends the open page's event again, to come back to it from a mode.
    void BackToMenu();

    // Reports the first load of the main menu to analytics, once per data directory.
    void UniMenuLoadSuccess();

    static std::string PageEvent(MenuState state);  // "Go To " and the page's name
    // What the operations may send: every page's event, and that of the page a name gives.
    static std::vector<std::string> PageEvents();
    static std::vector<std::string> PageEventOf(const engine::InspectValue* pageName);
    static constexpr const char* kLoadedKey = "UniMenuLoadSuccess";

    static void RegisterInspectables();

    engine::Handle<engine::GameObject> graphController;  // carries the navigation graph
    MenuState m_currentState = MenuState::Home;

protected:
    void Awake() override;
};

}  // namespace UiCtrl
