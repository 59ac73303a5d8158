/*
 * Drives the menu's page controller in a two-object scene that the fixture writes itself, so
 * nothing depends on the shipped menu. GoToPage turns a page name into a state and sends a "Go To
 * ..." event, BackToMenu sends the open page's event again, and a watcher copies what is sent into
 * `sent_`. Answerers are a second audience, checked after a frame. The remaining tests cover which
 * controller counts as the instance, how the inspector reads its state, and a load report
 * remembered in the preferences store from one run to the next.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/ui/MenuStateCtrl.h"
#include "support/engine/ContentFixture.h"
#include "support/engine/PrefsFileFixture.h"
#include "support/engine/TempDir.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/events/UiEvents.h"

namespace {

using UiCtrl::MenuState;
using UiCtrl::MenuStateCtrl;

// A menu with its state controller; the UI events it sends are kept in `sent_`.
class MenuStateCtrlTest : public GameWorldFixture {
protected:
    // The scene file has to exist before Load reads it. The watcher goes in before the load as
    // well, so an event sent while loading would also land in `sent_` and upset the tests that
    // compare the whole list.
    MenuStateCtrlTest() {
        content_.Write("project.json", "{}");
        content_.Write("scenes/Main Menu.json",
                       R"({"objects": [{"name": "Graph"},
                                       {"name": "Menu", "components": [{"MenuStateCtrl": {"graphController": "Graph"}}]}]})");
        watcher_ = uifw::UiEvents::AddWatcher([this](std::string_view event) { sent_.emplace_back(event); });
        Load("Main Menu");
        ctrl_ = At("Main Menu/Menu").GetComponent<MenuStateCtrl>();
    }
    // The watcher's lambda holds `this`, so it has to go before `sent_` is destroyed; a
    // destructor's body runs ahead of the members' destruction.
    ~MenuStateCtrlTest() override { uifw::UiEvents::RemoveWatcher(watcher_); }

    // Gives the error text in place of a missing value, so one string comparison serves both a
    // loaded controller ("Home") and none at all.
    std::string InspectedState() const {
        const auto result = engine::Inspector::Get("MenuStateCtrl.m_currentState");
        return result.value ? std::get<std::string>(*result.value) : result.error;
    }

    ContentFixture content_;
    MenuStateCtrl* ctrl_ = nullptr;
    std::vector<std::string> sent_;
    int watcher_ = 0;
};

// `from` is the page open before the call and `after` the one open afterwards; an empty `sent`
// means that the call must send nothing.
struct PageCase {
    const char* name;
    MenuState from;
    MenuState after;
    std::vector<std::string> sent;
};
// GoogleTest finds this by argument-dependent lookup. The quotes keep the case with the empty name
// visible in a failure message.
void PrintTo(const PageCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class GoToPageTest : public MenuStateCtrlTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GoToPageTest, OpensANewPageByAnyCaseOfItsName) {
    // Set directly rather than through GoToPage, whose own event would otherwise be in `sent_`
    // too.
    ctrl_->m_currentState = GetParam().from;
    ctrl_->GoToPage(GetParam().name);
    EXPECT_EQ(ctrl_->m_currentState, GetParam().after);
    EXPECT_EQ(sent_, GetParam().sent);
}

// Besides the letter case, these pin what is refused: the page already open sends no second event,
// and an unknown word, an empty name, a number or a cut-off name like "Stor" leaves the state
// alone. "2" and "7" show that a digit string is not taken as an enum value.
INSTANTIATE_TEST_SUITE_P(
    Names, GoToPageTest,
    ::testing::Values(PageCase{"store", MenuState::Home, MenuState::Store, {"Go To Store"}},
                      PageCase{"PROFILE", MenuState::Store, MenuState::Profile, {"Go To Profile"}},
                      PageCase{"Home", MenuState::Arsenal, MenuState::Home, {"Go To Home"}},
                      PageCase{"arsenal", MenuState::Arsenal, MenuState::Arsenal, {}},
                      PageCase{"Shop", MenuState::Profile, MenuState::Profile, {}},
                      PageCase{"", MenuState::Home, MenuState::Home, {}},
                      PageCase{"2", MenuState::Home, MenuState::Home, {}},
                      PageCase{"7", MenuState::Home, MenuState::Home, {}},
                      PageCase{"Stor", MenuState::Home, MenuState::Home, {}}));

TEST_F(MenuStateCtrlTest, LogsTheParsedPageAndTellsOfANameOfNoPage) {
    ctrl_->GoToPage("sTORE");
    EXPECT_TRUE(traces_.Contains("log", "GoToPage: Store"));
    ctrl_->GoToPage("Lobby");
    EXPECT_TRUE(traces_.Contains("log", "\"Lobby\" is no menu page"));
    // Still the page of the first call: the refused name changed nothing.
    EXPECT_EQ(InspectedState(), "Store");
}

TEST_F(MenuStateCtrlTest, BackToMenuSendsTheOpenPagesEventAgainAndTheGraphHearsIt) {
    ctrl_->GoToPage("Profile");
    // Clears away the first visit's event before the answerer exists. Otherwise both lists below
    // could hold "Go To Profile" twice and not show which call sent it.
    uifw::UiEvents::Flush();
    sent_.clear();
    std::vector<std::string> answered;
    const int answerer = uifw::UiEvents::AddAnswerer([&](std::string_view event) {
        answered.emplace_back(event);
        return true;
    });
    ctrl_->BackToMenu();
    Frames(1);
    EXPECT_EQ(sent_, std::vector<std::string>{"Go To Profile"});
    EXPECT_EQ(answered, std::vector<std::string>{"Go To Profile"});
    EXPECT_EQ(ctrl_->m_currentState, MenuState::Profile);
    // The answerer writes to the local `answered` by reference, so it must not outlive this test.
    uifw::UiEvents::RemoveAnswerer(answerer);
}

TEST_F(MenuStateCtrlTest, TheLastCreatedIsTheInstanceAndItsStateIsInspectable) {
    EXPECT_EQ(MenuStateCtrl::Instance.Get(), ctrl_);
    EXPECT_EQ(InspectedState(), "Home");
    content_.Write("scenes/Other.json", R"({"objects": [{"name": "Menu", "components": [{"MenuStateCtrl": {"m_currentState": "Arsenal"}}]}]})");
    // Loads beside the first menu instead of replacing it, so two controllers live at once and the
    // newer one, set to Arsenal by its scene data, answers for both the instance and the
    // inspector.
    Load("Other");
    EXPECT_NE(MenuStateCtrl::Instance.Get(), ctrl_);
    EXPECT_EQ(InspectedState(), "Arsenal");
    EXPECT_TRUE(At("Main Menu/Menu").GetComponent<MenuStateCtrl>());  // no duplicate check
    world_->UnloadSceneAsync("Other");
    world_->UnloadSceneAsync("Main Menu");
    Frames(1);
    EXPECT_EQ(InspectedState(), "no MenuStateCtrl is loaded");
}

// Each run opens the store of its data directory afresh and starts from a reset run state.
TEST_F(MenuStateCtrlTest, TheFirstMenuLoadIsReportedOncePerDataDirectory) {
    auto countReports = [this] {
        std::size_t count = 0;
        for (const std::string& event : traces_.Records("event")) count += event == "UniMenuLoadSuccess UniMenuLoadSuccess=";
        return count;
    };
    // The store is opened before the scene loads, so the new controller meets that run's data.
    // Callers use the returned controller because `ctrl_` belongs to the first scene, which is
    // unloaded by then.
    auto newRun = [this](const std::string& store) {
        OpenPrefsAsNextRun(store);
        Load("Main Menu");
        return MenuStateCtrl::Instance.Get();
    };
    ctrl_->UniMenuLoadSuccess();
    ctrl_->UniMenuLoadSuccess();
    EXPECT_EQ(countReports(), 1u);
    EXPECT_EQ(engine::Prefs::GetString(MenuStateCtrl::kLoadedKey, ""), "logged");

    world_->UnloadSceneAsync("Main Menu");
    Frames(1);
    // Same file as the first run, so the stored "logged" mark is found and the count stays at 1.
    newRun(data_.File("prefs.sqlite"))->UniMenuLoadSuccess();
    EXPECT_EQ(countReports(), 1u);

    world_->UnloadSceneAsync("Main Menu");
    Frames(1);
    const TempDir otherData{"sniper-other-data"};
    // A fresh file has no mark, so a second report is due. The traces span the runs, which is why
    // the count goes from 1 to 2.
    newRun(otherData.File("prefs.sqlite"))->UniMenuLoadSuccess();
    EXPECT_EQ(countReports(), 2u);
    // Closed here because the open store lies in `otherData`, which is destroyed at the end of
    // this test, before the fixture is.
    engine::Prefs::Close();
}

}  // namespace
