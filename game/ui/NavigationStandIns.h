/*
 * Connects menu content to popups, page events and the tutorial. The components expose their
 * methods by name through Describe, so content can call them. PopupHub shows popups from the
 * catalogue, and the menu controller remembers a page and sends its event. The tutorial runs on
 * the index held in GameData: TutorialManager watches it and opens the matching popup, and the
 * button functions close that popup or raise the index.
 */
#pragma once

// TEMPORARY stand-ins of the navigation components, so the menu content loads on this branch.
// This file is removed (reverted) before the branch is handed over; the real components come
// from the navigation branch.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

class PopupHub : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PopupHub";
    static void Describe(engine::FieldSet<PopupHub>& f) {
        f.Method("OpenToolTip", &PopupHub::OpenToolTip)
            .Method("OpenPvpSettlement", &PopupHub::OpenPvpSettlement)
            .Method("OpenFortuneWheel", &PopupHub::OpenFortuneWheel)
            .Method("OpenRoomSelection", &PopupHub::OpenRoomSelection)
            .Method("OpenLevelSelection", &PopupHub::OpenLevelSelection)
            .Method("OpenWinPopup", &PopupHub::OpenWinPopup)
            .Method("OpenFailPopup", &PopupHub::OpenFailPopup)
            .Method("OpenPveTutorial", &PopupHub::OpenPveTutorial)
            .Method("OpenPvpTutorial", &PopupHub::OpenPvpTutorial)
            .Method("OpenShopTutorial", &PopupHub::OpenShopTutorial)
            .Method("LevelUpPopUp", &PopupHub::LevelUpPopUp);
    }
    // Static, so TutorialManager can use it without a PopupHub object. A name the catalogue
    // doesn't know opens nothing and logs nothing.
    static void Open(const char* name) {
        if (auto* p = uifw::PopupCatalogue::Get(name)) p->Show();
    }
    void OpenToolTip(std::string text) {
        if (auto* p = uifw::PopupCatalogue::Get("ToolTip")) {
            // The label is filled before Show, so the popup never appears with its previous text.
            p->SetLabelTexts({text});
            p->Show();
        }
    }
    void OpenPvpSettlement() { Open("PVP - Settlement"); }
    void OpenFortuneWheel() { Open("Fortune Wheel"); }
    void OpenRoomSelection() { Open("Room Selection"); }
    void OpenLevelSelection() { Open("PVE - Level Selection"); }
    void OpenWinPopup() { Open("PVE - Settlement Win"); }
    void OpenFailPopup() { Open("PVE - Settlement Fail"); }
    void OpenPveTutorial() { Open("PveTutorial"); }
    // The key must match the catalogue letter for letter; TutorialManager::Update uses the same
    // one.
    void OpenPvpTutorial() { Open("PvpToturial"); }
    void OpenShopTutorial() { Open("ShopTutorial"); }
    void LevelUpPopUp() { Open("LevelUp"); }
};

namespace UiCtrl {
class MenuStateCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MenuStateCtrl";
    static void Describe(engine::FieldSet<MenuStateCtrl>& f) {
        f.Field("graphController", &MenuStateCtrl::graphController)
            .Field("m_currentState", &MenuStateCtrl::m_currentState)
            .Method("GoToPage", &MenuStateCtrl::GoToPage)
            .Method("BackToMenu", &MenuStateCtrl::BackToMenu)
            .Method("UniMenuLoadSuccess", &MenuStateCtrl::UniMenuLoadSuccess);
    }
    void GoToPage(std::string name) {
        // Both sides are compared in lower case, but the listed spelling is what is stored and
        // sent: "store" sets "Store" and sends "Go To Store". A name that matches no page runs off
        // the end of the loop and changes nothing.
        for (const char* page : {"Home", "Profile", "Arsenal", "Store"}) {
            std::string a = name, b = page;
            std::transform(a.begin(), a.end(), a.begin(), ::tolower);
            std::transform(b.begin(), b.end(), b.begin(), ::tolower);
            if (a != b) continue;
            // The page already open sends no event; BackToMenu is the way to send it again.
            if (m_currentState == page) return;
            m_currentState = page;
            uifw::UiEvents::Send(std::string("Go To ") + page);
        }
    }
    void BackToMenu() { uifw::UiEvents::Send("Go To " + m_currentState); }
    // Does nothing, but has to exist because Describe binds it by name.
    void UniMenuLoadSuccess() {}
    engine::Handle<engine::GameObject> graphController;
    std::string m_currentState = "Home";
};
}  // namespace UiCtrl

// Opens each tutorial popup once, when the index reaches its step. The flags are needed because
// Update runs every frame and the index stays the same until something raises it.
class TutorialManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TutorialManager";
    static void Describe(engine::FieldSet<TutorialManager>& f) {
        f.Field("tut0", &TutorialManager::tut0)
            .Field("tut1", &TutorialManager::tut1)
            .Field("tut2", &TutorialManager::tut2)
            .Method("TutIndex", &TutorialManager::TutIndex);
    }
    void TutIndex() { GameData::SetTutorialIndex(GameData::TutorialIndex() + 1); }
    bool tut0 = false, tut1 = false, tut2 = false;

protected:
    void Update() override {
        // Read once, so one call opens one popup at most. At index 0 the first popup opens and
        // tut0 is set; after TutIndex raises the index to 1, the next Update opens the second.
        // From 3 on nothing opens.
        const int i = GameData::TutorialIndex();
        if (i == 0 && !tut0) { PopupHub::Open("PveTutorial"); tut0 = true; }
        if (i == 1 && !tut1) { PopupHub::Open("PvpToturial"); tut1 = true; }
        if (i == 2 && !tut2) { PopupHub::Open("ShopTutorial"); tut2 = true; }
    }
};

// Button actions of the tutorial popups. The three button methods leave the index alone; only
// TutData moves the tutorial on.
class TutorialButtonFunction : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TutorialButtonFunction";
    static void Describe(engine::FieldSet<TutorialButtonFunction>& f) {
        f.Method("PveTutorialButton", &TutorialButtonFunction::PveTutorialButton)
            .Method("PvpTutorialButton", &TutorialButtonFunction::PvpTutorialButton)
            .Method("ShopTutorialButton", &TutorialButtonFunction::ShopTutorialButton)
            .Method("TutData", &TutorialButtonFunction::TutData);
    }
    void HideOwn() {
        // Looks on its own object only, so the component has to sit beside the Popup it should
        // hide.
        if (auto* p = gameObject().GetComponent<uifw::Popup>()) p->Hide();
    }
    void PveTutorialButton() { uifw::UiEvents::Send("Go To PVE"); HideOwn(); }
    void PvpTutorialButton() { HideOwn(); }
    void ShopTutorialButton() {
        uifw::UiEvents::Send("Go To Arsenal");
        HideOwn();
        // The event was sent directly, not through GoToPage, so the remembered page is set by
        // hand. Otherwise BackToMenu would later send the page that was open before.
        if (auto* m = engine::FindObjectOfType<UiCtrl::MenuStateCtrl>()) m->m_currentState = "Arsenal";
    }
    void TutData() { GameData::SetTutorialIndex(GameData::TutorialIndex() + 1); }
};
