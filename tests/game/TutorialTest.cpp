/*
 * Runs the menu tutorial against small content files that the fixture writes, and checks which
 * popups, UI events and analytics events come out of it. A test sets the tutorial counter and
 * loads the menu, steps frames so that the manager acts on the counter, and then calls the popup's
 * button functions directly. Two watchers append popup and UI events to lists in the order they
 * happen, so most checks compare a whole list. Popup files must be in place before the frame that
 * opens them, and the counter is set before the scene loads.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/inspect/Inspector.h"
#include "game/data/GameData.h"
#include "game/ui/MenuStateCtrl.h"
#include "game/ui/PopupHub.h"
#include "game/ui/TutorialButtonFunction.h"
#include "game/ui/TutorialManager.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupTrace.h"

namespace {

using UiCtrl::MenuState;

// A tutorial popup: the button functions sit on its root, or on a button below it.
std::string TutorialPopup(bool functionsOnRoot) {
    // The JSON is joined by hand: the comma goes in just when the functions follow the Popup
    // component on the root; otherwise they are the sole component of the child "Button".
    const std::string functions = R"({"TutorialButtonFunction": {}})";
    return R"({"name": "Card", "components": [{"Popup": {"transition": {"showDuration": 0.1, "hideDuration": 0.1}}})" +
           (functionsOnRoot ? "," + functions : "") + R"(], "children": [{"name": "Button", "components": [)" +
           (functionsOnRoot ? "" : functions) + "]}]}";
}

// The main menu with the hub, the page controller and the tutorial; traces of popups, UI events
// and analytics events are kept.
class TutorialTest : public GameWorldFixture {
protected:
    TutorialTest() {
        // The content directory is filled before a scene is loaded from it. The three popups start
        // with the functions on the root, and a test may overwrite or remove one before LoadMenu.
        content_.Write("project.json", "{}");
        for (const char* name : {PopupHub::kPveTutorial, PopupHub::kPvpTutorial, PopupHub::kShopTutorial})
            WriteTutorialPopup(name, true);
        // Both callbacks capture `this`, so the destructor has to take them off again. Each popup
        // event is kept as kind and name, such as "show PveTutorial".
        popupWatcher_ = uifw::PopupTrace::AddWatcher([this](uifw::PopupTrace::Kind kind, std::string_view name) {
            popups_.push_back(std::string(uifw::PopupTrace::KindName(kind)) + " " + std::string(name));
        });
        eventWatcher_ = uifw::UiEvents::AddWatcher([this](std::string_view event) { sent_.emplace_back(event); });
    }
    // Without this the watchers would go on calling into a destroyed fixture when a later test
    // shows a popup or sends an event.
    ~TutorialTest() override {
        uifw::PopupTrace::RemoveWatcher(popupWatcher_);
        uifw::UiEvents::RemoveWatcher(eventWatcher_);
    }

    void WriteTutorialPopup(const std::string& name, bool functionsOnRoot) const {
        content_.Write("popups/" + name + ".json", TutorialPopup(functionsOnRoot));
    }
    // Loads the menu with the counter at `step` (none: as a fresh profile has it); the tutorial
    // has not yet had a frame.
    void LoadMenu(std::optional<int> step, bool withHub = true) {
        // Goes before Load, so the manager finds the counter in place from the moment the scene
        // exists. With no step the counter is left untouched.
        if (step) GameData::SetTutorialIndex(*step);
        content_.Write("scenes/Main Menu.json",
                       std::string(R"({"objects": [)") + (withHub ? R"({"name": "Hub", "components": [{"PopupHub": {}}]},)" : "") +
                           R"({"name": "Menu", "components": [{"MenuStateCtrl": {}}]},
                               {"name": "Tutorial", "components": [{"TutorialManager": {}}]}]})");
        Load("Main Menu");
        // Drops whatever loading recorded, so the lists begin with the first frame.
        popups_.clear();
        sent_.clear();
        traces_.Clear();
    }
    // `below` is added to the path as it stands, so it needs its own slash: "/Button" leads to
    // "Main Menu/Popups/PvpToturial/Button". The popup must be open and carry the functions there,
    // since the result is dereferenced unchecked.
    TutorialButtonFunction& Buttons(const std::string& popup, const std::string& below = "") {
        return *At("Main Menu/Popups/" + popup + below).GetComponent<TutorialButtonFunction>();
    }
    std::vector<std::string> TutorialEvents() const { return traces_.Records("event"); }
    // Reads the flag by its inspector name. The name must give a value and the value must be a
    // bool, or this does not return one.
    bool Flag(const char* name) const { return std::get<bool>(*engine::Inspector::Get(name).value); }

    ContentFixture content_;
    std::vector<std::string> popups_;
    std::vector<std::string> sent_;
    int popupWatcher_ = 0;
    int eventWatcher_ = 0;
};

// What a counter value must bring about in the first frame, and what must still be the full record
// many frames later.
struct StepCase {
    int step;
    std::vector<std::string> popups;
    std::vector<std::string> events;
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << "step " << c.step; }

class TutorialStepTest : public TutorialTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TutorialStepTest, TheStepsPopupOpensInTheFirstFrameAndOnlyOnce) {
    LoadMenu(GetParam().step);
    Frames(1);
    EXPECT_EQ(popups_, GetParam().popups);
    EXPECT_EQ(TutorialEvents(), GetParam().events);
    // The counter has not moved, so another 120 frames must add no popup and no event; opening the
    // same step each frame would fill both lists.
    Frames(120);
    EXPECT_EQ(popups_, GetParam().popups);
    EXPECT_EQ(TutorialEvents(), GetParam().events);
    EXPECT_EQ(GameData::TutorialIndex(), GetParam().step);
    EXPECT_EQ(Flag("TutorialManager.tut0"), GetParam().step == 0);
    EXPECT_EQ(Flag("TutorialManager.tut1"), GetParam().step == 1);
    EXPECT_EQ(Flag("TutorialManager.tut2"), GetParam().step == 2);
}

// Each of the steps 0 to 2 has its own popup, event and flag. Step 3 lies past them: nothing opens
// and the three flags stay false.
INSTANTIATE_TEST_SUITE_P(Counter, TutorialStepTest,
                         ::testing::Values(StepCase{0, {"show PveTutorial"}, {"PVETrail PVETrail="}},
                                           StepCase{1, {"show PvpToturial"}, {"PVPTrail PVPTrail="}},
                                           StepCase{2, {"show ShopTutorial"}, {"ArsenalPVPTrail ArsenalPVPTrail="}},
                                           StepCase{3, {}, {}}));

TEST_F(TutorialTest, AFreshProfileStartsWithTheDuelPopup) {
    // With no counter set the profile reads 1 and not 0, so the step 1 popup is the one that
    // opens.
    LoadMenu(std::nullopt);
    Frames(1);
    EXPECT_EQ(GameData::TutorialIndex(), 1);
    EXPECT_EQ(popups_, std::vector<std::string>{"show PvpToturial"});
}

TEST_F(TutorialTest, TheDuelButtonAdvancingTheCounterOpensTheArsenalPopupInTheNextFrame) {
    WriteTutorialPopup(PopupHub::kPvpTutorial, false);  // the functions on the button below the root
    LoadMenu(1);
    Frames(1);
    TutorialButtonFunction& buttons = Buttons(PopupHub::kPvpTutorial, "/Button");
    // After these two calls the counter is 2 and the popup is hidden, all within the same frame.
    // The arsenal popup comes when the next frame runs, which is why the lists are compared before
    // and after it.
    buttons.TutData();
    buttons.PvpTutorialButton();
    EXPECT_EQ(GameData::TutorialIndex(), 2);
    EXPECT_EQ(popups_, (std::vector<std::string>{"show PvpToturial", "hide PvpToturial"}));
    Frames(1);
    EXPECT_EQ(popups_, (std::vector<std::string>{"show PvpToturial", "hide PvpToturial", "show ShopTutorial"}));
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"PVPTrail PVPTrail=", "ArsenalPVPTrail ArsenalPVPTrail="}));
    EXPECT_TRUE(sent_.empty());
}

// It leads to the level selection, where a level is chosen; "Go To PVE" with none chosen used
// to load nothing.
TEST_F(TutorialTest, TheCampaignButtonOpensTheLevelSelectionAndCloses) {
    LoadMenu(0);
    Frames(1);
    // Moves the counter on from 0 before the button closes the popup; the last check sees the step
    // 1 popup open in the following frame.
    TutorialManager::Instance->TutIndex();
    Buttons(PopupHub::kPveTutorial).PveTutorialButton();
    EXPECT_TRUE(sent_.empty());
    // Guards the indexing below: the show from the first frame, the hide, and the request for the
    // level selection.
    ASSERT_EQ(popups_.size(), 3u);
    EXPECT_EQ(popups_[1], "hide PveTutorial");
    // Looks for the name without the word before it, so the request counts whether the trace says
    // the popup was shown or was missing.
    EXPECT_NE(popups_[2].find(" PVE - Level Selection"), std::string::npos) << "the selection is not asked for";
    Frames(1);
    EXPECT_EQ(popups_.back(), "show PvpToturial");
}

TEST_F(TutorialTest, TheArsenalButtonOpensTheArsenalPageSoGoingThereAgainSendsNothing) {
    LoadMenu(2);
    Frames(1);
    Buttons(PopupHub::kShopTutorial).ShopTutorialButton();
    EXPECT_EQ(sent_, std::vector<std::string>{"Go To Arsenal"});
    EXPECT_EQ(popups_.back(), "hide ShopTutorial");
    UiCtrl::MenuStateCtrl& menu = *At("Main Menu/Menu").GetComponent<UiCtrl::MenuStateCtrl>();
    EXPECT_EQ(menu.m_currentState, MenuState::Arsenal);
    // The button has already made Arsenal the current page, so asking for it again must leave the
    // one "Go To Arsenal" as the whole list.
    menu.GoToPage("Arsenal");
    EXPECT_EQ(sent_, std::vector<std::string>{"Go To Arsenal"});
}

TEST_F(TutorialTest, AMissingPopupStillCountsAsOpened) {
    std::filesystem::remove(content_.Path() / "popups" / "PvpToturial.json");
    LoadMenu(1);
    // Three frames give one "missing" record and one event: the step is marked as opened even so
    // and is not tried again.
    Frames(3);
    EXPECT_EQ(popups_, std::vector<std::string>{"missing PvpToturial"});
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"PVPTrail PVPTrail="});
    EXPECT_TRUE(Flag("TutorialManager.tut1"));
}

TEST_F(TutorialTest, WithoutAHubTheStepIsToldOfAndCountsAsOpened) {
    LoadMenu(1, false);
    Frames(3);
    EXPECT_TRUE(popups_.empty());
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"PVPTrail PVPTrail="});
    // One log record over three frames shows that the missing hub is reported once, not in each
    // frame.
    EXPECT_EQ(traces_.Records("log").size(), 1u);
    EXPECT_TRUE(traces_.Contains("log", "no PopupHub to open \"PvpToturial\""));
}

TEST_F(TutorialTest, ASecondManagerGoesAtOnceAndTheFirstKeepsItsFlags) {
    LoadMenu(1);
    Frames(1);
    TutorialManager* first = TutorialManager::Instance.Get();
    content_.Write("scenes/Level - 1.json", R"({"objects": [{"name": "Tutorial", "components": [{"TutorialManager": {}}]}]})");
    engine::Scene& level = Load("Level - 1");
    // No frame has run since the load, so the second manager's object must already be gone when
    // Load returns.
    EXPECT_TRUE(level.rootObjects().empty());
    EXPECT_EQ(TutorialManager::Instance.Get(), first);
    EXPECT_TRUE(first->tut1);
    // Had the second manager stayed, or the first lost its flag, the step 1 event would be
    // recorded a second time.
    Frames(5);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"PVPTrail PVPTrail="});
}

TEST_F(TutorialTest, AButtonOffAPopupTellsOfItAndHidesNothing) {
    // Step 3 opens no popup, so an entry in `popups_` could come from the stray button alone. The
    // menu object it is added to has no Popup on it or above it.
    LoadMenu(3);
    TutorialButtonFunction* stray = At("Main Menu/Menu").AddComponent<TutorialButtonFunction>();
    stray->PvpTutorialButton();
    EXPECT_TRUE(traces_.Contains("log", "TutorialButtonFunction on \"Main Menu/Menu\" is not on a popup"));
    EXPECT_TRUE(popups_.empty());
}

}  // namespace
