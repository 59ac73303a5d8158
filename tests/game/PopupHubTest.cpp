/*
 * Opens popups through a PopupHub and checks what appears, what is traced and which hub is alive.
 * The tests write popup, scene and template files to a content folder of their own, then ask for
 * the hub, which loads the main menu on first use. Popup events reach the fixture through a
 * PopupTrace watcher as short lines such as "show Settings", while the popup itself is looked up
 * by its path in the scene. Several tests bring in a second hub, in a popup, a list entry or a
 * scene, and check that it goes while the first one stays.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/ui/PopupHub.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/popups/PopupTrace.h"
#include "uifw/widgets/Text.h"

namespace {

// Counts the live hubs when it wakes, right after the objects before it in its scene woke.
class HubCounter : public engine::Component {
public:
    // The level scene written below names the component by this text, so the two have to match.
    static constexpr std::string_view kTypeName = "HubCounter";
    static void Describe(engine::FieldSet<HubCounter>&) {}
    void Awake() override { hubsWhenAwake = engine::FindObjectsOfType<PopupHub>().size(); }
    // Stays 0 if Awake never runs, which the expected count of 1 would show as well.
    std::size_t hubsWhenAwake = 0;
};

// A popup card with a title and a body label, as the catalogue's popups are built.
std::string Card() {
    // The labels are given by child name and keep their order, so labels[0] is the text under
    // Title and labels[1] the one under Body.
    return R"({"name": "Card", "components": [{"Popup": {"labels": ["Title", "Body"]}}],
              "children": [{"name": "Title", "components": [{"Text": {"text": "title"}}]},
                           {"name": "Body", "components": [{"Text": {"text": "body"}}]}]})";
}

// A main menu with a hub over a content folder of the test's own popups.
class PopupHubTest : public GameWorldFixture {
protected:
    // Prepares what has to be there before a scene loads: the type a scene file may name, the
    // files themselves, and the watcher that must not miss the first popup. The menu is only
    // written here; Hub loads it.
    PopupHubTest() {
        engine::TypeRegistry::Register<HubCounter>();
        content_.Write("project.json", "{}");
        content_.Write("scenes/Main Menu.json", R"({"objects": [{"name": "Hub", "components": [{"PopupHub": {}}]}]})");
        watcher_ = uifw::PopupTrace::AddWatcher([this](uifw::PopupTrace::Kind kind, std::string_view name) {
            popups_.push_back(std::string(uifw::PopupTrace::KindName(kind)) + " " + std::string(name));
        });
    }
    // The watcher captures this, so it is removed while popups_ still exists. Left in place, it
    // would write to a destroyed fixture at the next popup event.
    ~PopupHubTest() override { uifw::PopupTrace::RemoveWatcher(watcher_); }

    // Loads the main menu only while there is no hub, so later calls return the same one.
    PopupHub& Hub() {
        if (!PopupHub::Instance) Load("Main Menu");
        return *PopupHub::Instance;
    }
    // The popup has to stand under Popups in the main menu with a Popup on its root, as the
    // component is used without a null check.
    uifw::Popup& Shown(const std::string& name) {
        engine::GameObject& object = At("Main Menu/Popups/" + name);
        return *object.GetComponent<uifw::Popup>();
    }

    ContentFixture content_;
    // One line for each traced event, in order: the kind, a space and the popup's name.
    std::vector<std::string> popups_;
    int watcher_ = 0;
};

// The screens shown as they are authored open by name, as buttons and navigation steps name them.
class PopupHubOpenerTest : public PopupHubTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PopupHubOpenerTest, ShowsItsPopupAnimated) {
    content_.Write(std::string("popups/") + GetParam() + ".json", Card());
    Hub().Open(GetParam());
    uifw::Popup& popup = Shown(GetParam());
    EXPECT_TRUE(popup.isShown());
    EXPECT_LT(popup.transform().localScale().x, 1.0f);  // on its way in, not there at once
    EXPECT_EQ(popups_, std::vector<std::string>{std::string("show ") + GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Openers, PopupHubOpenerTest,
                         ::testing::Values(PopupHub::kPvpSettlement, PopupHub::kFortuneWheel, PopupHub::kRoomSelection,
                                           PopupHub::kLevelSelection, PopupHub::kWinPopup, PopupHub::kFailPopup,
                                           PopupHub::kPveTutorial, PopupHub::kPvpTutorial, PopupHub::kShopTutorial,
                                           "Settings"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // gtest wants test names without spaces or dashes, so "PVP -
                             // Settlement" becomes PVPSettlement. The cast is needed because
                             // isalnum is undefined for a negative char.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST_F(PopupHubTest, TheToolTipsFirstLabelShowsTheMessageEvenAnEmptyOne) {
    content_.Write("popups/ToolTip.json", Card());
    for (const std::string message : {"Not Enough Coins.", ""}) {
        Hub().OpenToolTip(message);
        uifw::Popup& popup = Shown("ToolTip");
        EXPECT_TRUE(popup.isShown());
        EXPECT_EQ(popup.labels[0]->text, message);
        EXPECT_EQ(popup.labels[1]->text, "body");
        // Both rounds use the same path. The old card has to be gone at once, or Shown could find
        // it in the second round and check the wrong popup.
        engine::World::Current().DestroyImmediate(popup.gameObject());
    }
}

TEST_F(PopupHubTest, AMissingPopupShowsNothingAndTheGameGoesOn) {
    // No file was written for this popup. The trace carries the constant's own text, PvpToturial,
    // and the expected line has to match that spelling.
    Hub().Open(PopupHub::kPvpTutorial);
    Frames(2);
    EXPECT_EQ(popups_, std::vector<std::string>{"missing PvpToturial"});
    EXPECT_EQ(uifw::PopupStack::Top(), nullptr);
    EXPECT_TRUE(PopupHub::Instance);
}

// A popup whose root carries a second hub: the copy destroys itself as it wakes.
struct SecondHubCase {
    // Serves both as the name of the popup's file and as the name expected in the trace.
    const char* popupName;
    // How the popup is asked for, since the wheel prize goes through SayWheelPrize and the others
    // through Open.
    std::function<void(PopupHub&)> open;
};
// gtest finds this through the type of its argument and names the popup when a case fails.
void PrintTo(const SecondHubCase& c, std::ostream* out) { *out << c.popupName; }

class PopupWithASecondHubTest : public PopupHubTest, public ::testing::WithParamInterface<SecondHubCase> {};

TEST_P(PopupWithASecondHubTest, IsMissingAndTheHubStays) {
    content_.Write(std::string("popups/") + GetParam().popupName + ".json",
                   R"({"name": "Card", "components": [{"Popup": {}}, {"PopupHub": {}}]})");
    // The menu's hub wakes first and so already holds Instance when the popup's hub wakes.
    PopupHub& hub = Hub();
    GetParam().open(hub);
    Frames(2);
    // The popup's root goes with its hub, so nothing is left to show and it is traced as missing,
    // like a popup without a file.
    EXPECT_EQ(popups_, std::vector<std::string>{std::string("missing ") + GetParam().popupName});
    // The copy must leave Instance alone as it goes, or the live hub could no longer be reached
    // through it.
    EXPECT_EQ(PopupHub::Instance.Get(), &hub);
    EXPECT_EQ(engine::FindObjectsOfType<PopupHub>(), std::vector<PopupHub*>{&hub});
    EXPECT_EQ(uifw::PopupStack::Top(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupWithASecondHubTest,
    ::testing::Values(SecondHubCase{"Wheel Prize", [](PopupHub& hub) { hub.SayWheelPrize({.pattern = "+{0} Coins", .arguments = {"500"}}); }},
                      SecondHubCase{"PVP - Settlement", [](PopupHub& hub) { hub.Open(PopupHub::kPvpSettlement); }},
                      SecondHubCase{"PVE - Settlement Win", [](PopupHub& hub) { hub.Open(PopupHub::kWinPopup); }}),
    [](const auto& info) {
        std::string name = info.param.popupName;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(PopupHubTest, ALevelSelectionWhoseEntryCarriesASecondHubShowsNoEntries) {
    // There is one level, so the list would hold one entry if the entry's object survived.
    content_.Write("levels/Campaign.json", R"({"levels": [{"level": 1, "gameWinCond": 35, "star1Cond": 35,
        "star2Cond": 50, "star3Cond": 65, "reward": 50, "allowShotLimit": true, "shotLimit": 10,
        "allowTimeLimit": false, "timeLimit": 0, "targetNum": 1, "isRTtoTarget": false, "targetType": "Target",
        "vW": 0.0, "recommendedScope": 0}]})");
    // The hub sits on the entry's root, so the whole entry destroys itself as it wakes.
    content_.Write("templates/LevelEntry.json", R"({"name": "Entry", "components": [{"PopupHub": {}}]})");
    content_.Write("popups/PVE - Level Selection.json", R"({"name": "Selection", "components": [{"Popup": {}},
        {"LevelSelectPopup": {"levelRoot": "Levels", "levelPrefab": "LevelEntry", "levelAssets": "Campaign"}}],
        "children": [{"name": "Levels"}]})");
    PopupHub& hub = Hub();
    hub.Open(PopupHub::kLevelSelection);
    Frames(2);
    EXPECT_TRUE(Shown("PVE - Level Selection").isShown());
    // The popup has no second hub and stays open; only its entry is lost.
    EXPECT_EQ(At("Main Menu/Popups/PVE - Level Selection/Levels").transform().childCount(), 0u);
    EXPECT_EQ(engine::FindObjectsOfType<PopupHub>(), std::vector<PopupHub*>{&hub});
}

TEST_F(PopupHubTest, ASecondHubGoesAtOnceAndTheFirstSurvivesSceneLoads) {
    // Hub Copy has to stand before Stage, because objects wake in the order of the file and the
    // counter must wake after the copy.
    content_.Write("scenes/Level - 1.json",
                   R"({"objects": [{"name": "Hub Copy", "components": [{"PopupHub": {}}], "children": [{"name": "Part"}]},
                                   {"name": "Stage", "components": [{"HubCounter": {}}]}]})");
    PopupHub* first = &Hub();
    // The hub has left the main menu for the scene that outlives scene loads, which is why it is
    // still there after the next Load.
    EXPECT_EQ(first->gameObject().scene()->name(), "DontDestroyOnLoad");
    engine::Scene& level = Load("Level - 1");
    EXPECT_EQ(PopupHub::Instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<PopupHub>(), std::vector<PopupHub*>{first});
    // Asserted because the lines below index the first root. The copy is gone and its child Part
    // has not become a root.
    ASSERT_EQ(level.rootObjects().size(), 1u);
    EXPECT_EQ(level.rootObjects()[0]->name(), "Stage");
    EXPECT_EQ(level.rootObjects()[0]->GetComponent<HubCounter>()->hubsWhenAwake, 1u);  // gone at once
    world_->UnloadSceneAsync("Level - 1");
    Frames(1);
    EXPECT_EQ(PopupHub::Instance.Get(), first);
}

}  // namespace
