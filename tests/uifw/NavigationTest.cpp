/*
 * Tests how UI events travel: Send queues an event, a flush hands it to the answerers, and the
 * navigation graph answers by running the steps its JSON file lists. The tests write that file and
 * a menu scene, then read the effects back from a recorder component, the views, the popup stack
 * and the log. Broken steps in the graph or in a button's click list must be reported with their
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiContent.h"
#include "engine/content/ComponentType.h"
#include "engine/system/Log.h"
#include "uifw/events/NavigationGraph.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/views/View.h"
#include "uifw/widgets/Button.h"

namespace {

// Sends two events from its Update and notes that it has returned.
class EventSender : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EventSender";
    void Update() override {
        if (sent) return;
        uifw::UiEvents::Send("Go To PVE");
        uifw::UiEvents::Send("Second");
        sent = true;
        // Set last, so an answer given from inside Send would see false and be recorded as
        // "during".
        returned = true;
    }
    bool sent = false;
    bool returned = false;
};

class NavigationTest : public UiContentTest {
protected:
    NavigationTest() { engine::TypeRegistry::Register<EventSender>(); }

    // The menu: two views, a recorder, and the graph given.
    void LoadMenuWithGraph(const std::string& graph) {
        // Written before the load, since the graph component in this scene looks for it.
        content_.Write("navigation.json", graph);
        LoadMenu(R"({"name": "Canvas", "children": [
                       {"name": "Home", "components": [{"View": {"transition": {"showDuration": 0.1, "hideDuration": 0.5}}}]},
                       {"name": "Store", "active": false, "components": [{"View": {}}]}]},
                    {"name": "Recorder", "components": [{"CallRecorder": {}}]},
                    {"name": "Graph", "components": [{"NavigationGraph": {}}]})");
        Frames(1);  // the graph reads its file when it starts
    }
    CallRecorder& Recorder() { return *At("Main Menu/Recorder").GetComponent<CallRecorder>(); }
};

TEST_F(NavigationTest, AnEventIsAnsweredAfterItsSenderReturnedInOrderWithinTheFrame) {
    LoadMenuWithGraph(R"({"events": {}})");
    std::vector<std::string> answered;
    EventSender* sender = At("Main Menu/Recorder").AddComponent<EventSender>();
    // The answerer sends one more event while it answers. That event joins the end of the queue,
    // so it comes after "Second" but still within the same frame.
    const int id = uifw::UiEvents::AddAnswerer([&](std::string_view event) {
        answered.push_back(std::string(event) + (sender->returned ? " after" : " during"));
        if (event == "Go To PVE") uifw::UiEvents::Send("Sent While Answering");
        return true;
    });
    Frames(2);  // the sender starts, then updates
    EXPECT_EQ(answered, (std::vector<std::string>{"Go To PVE after", "Second after", "Sent While Answering after"}));
    // The answerer captures locals by reference and must not stay registered once they are gone.
    uifw::UiEvents::RemoveAnswerer(id);
}

TEST_F(NavigationTest, AnEventThatNothingAnswersIsADebugLine) {
    LoadMenuWithGraph(R"({"events": {}})");
    uifw::UiEvents::Send("Go To Nowhere");
    uifw::UiEvents::Flush();
    EXPECT_TRUE(traces_.Contains("log", "UI event \"Go To Nowhere\": nothing answers it"));
    for (const std::string& line : traces_.Records("log")) EXPECT_FALSE(line.starts_with("[error]")) << line;
}

TEST_F(NavigationTest, TheGraphRunsAnEventsStepsInTheAuthoredOrder) {
    WritePopup("ToolTip");
    LoadMenuWithGraph(R"({"events": {"Go To Store": [
        {"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Note", "argument": "first"}},
        {"hide": "Main Menu/Canvas/Home"},
        {"show": "Main Menu/Canvas/Store"},
        {"popup": "ToolTip"},
        {"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Ping"}}]}})");
    uifw::UiEvents::Send("Go To Store");
    uifw::UiEvents::Flush();
    // Only the two call steps reach the recorder. They are the first and the last of the list, so
    // their order also spans the steps between.
    EXPECT_EQ(Recorder().calls, (std::vector<std::string>{"first", "ping"}));
    EXPECT_TRUE(At("Main Menu/Canvas/Store").GetComponent<uifw::View>()->isVisible());
    EXPECT_TRUE(uifw::PopupStack::IsModalOpen());
    // The page hides animated: still there during its hide, gone after.
    EXPECT_TRUE(At("Main Menu/Canvas/Home").activeSelf());
    // The authored hide takes 0.5 s, which is 30 frames; one more gets past the end.
    Frames(31);
    EXPECT_FALSE(At("Main Menu/Canvas/Home").activeSelf());
}

// One faulty step as JSON text, and a part of the message that must explain it.
struct BadGraph {
    const char* step;
    const char* reason;
};

class BadGraphTest : public NavigationTest, public ::testing::WithParamInterface<BadGraph> {};

// The faulty step is put second, after a valid one, so the reported index must be [1]. The valid
// step must not survive alone: the event ends up with no answer.
TEST_P(BadGraphTest, FailsToLoadNamingTheFileAndTheStep) {
    LoadMenuWithGraph(std::string(R"({"events": {"Go To Home": [{"show": "Main Menu/Canvas/Home"}, )") +
                      GetParam().step + "]}}");
    const std::string place = "navigation.json: events[\"Go To Home\"][1]";
    bool named = false;
    // Place and reason must stand in the same error line, so two unrelated lines cannot pass for
    // one.
    for (const std::string& line : traces_.Records("log"))
        if (line.starts_with("[error]") && line.find(place) != std::string::npos &&
            line.find(GetParam().reason) != std::string::npos)
            named = true;
    EXPECT_TRUE(named) << "no error naming " << place << " and " << GetParam().reason;
    uifw::UiEvents::Send("Go To Home");
    uifw::UiEvents::Flush();
    EXPECT_TRUE(traces_.Contains("log", "UI event \"Go To Home\": nothing answers it"));
}

// The cases go from the call's method, component and target to its argument (absent, unwanted, of
// the wrong type), then to a show target without a View and an unknown step name.
INSTANTIATE_TEST_SUITE_P(
    Steps, BadGraphTest,
    ::testing::Values(
        BadGraph{R"({"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Nope"}})",
                 "no operation \"Nope\""},
        BadGraph{R"({"call": {"target": "Main Menu/Recorder", "component": "Nothing", "method": "Ping"}})",
                 "unknown component \"Nothing\""},
        BadGraph{R"({"call": {"target": "Main Menu/Gone", "component": "CallRecorder", "method": "Ping"}})",
                 "no object at \"Main Menu/Gone\""},
        BadGraph{R"({"call": {"target": "Main Menu/Canvas", "component": "CallRecorder", "method": "Ping"}})",
                 "the object has no CallRecorder"},
        BadGraph{R"({"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Note"}})",
                 "CallRecorder.Note needs a value"},
        BadGraph{R"({"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Ping", "argument": 3}})",
                 "CallRecorder.Ping takes no value"},
        BadGraph{R"({"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Note", "argument": 3}})",
                 "expected a string"},
        BadGraph{R"({"show": "Main Menu/Recorder"})", "the object has no View"},
        BadGraph{R"({"jump": "Main Menu/Recorder"})", "unknown step \"jump\""}));

// The click runs inside Press, with no frame or flush before the check. The target has no scene
// name here, unlike the targets in the graph.
TEST_F(NavigationTest, AButtonPassesItsConstantValue) {
    LoadMenu(R"({"name": "Recorder", "components": [{"CallRecorder": {}},
                 {"Button": {"onClick": [{"target": "Recorder", "component": "CallRecorder", "method": "Note", "argument": "Home"}]}}]})");
    ASSERT_TRUE(At("Main Menu/Recorder").GetComponent<uifw::Button>()->Press());
    EXPECT_EQ(Recorder().calls, std::vector<std::string>{"Home"});
}

// The message leads from the file through the object to the entry in the click list, so an author
// can find the faulty method. The test calls LoadSceneAsync itself because it needs the failed
// operation.
TEST_F(NavigationTest, ASceneWithAnUnknownButtonOperationDoesNotLoadAndSaysWhere) {
    content_.Write("scenes/Bad.json", R"({"objects": [{"name": "Recorder", "components": [{"CallRecorder": {}},
        {"Button": {"onClick": [{"target": "Recorder", "component": "CallRecorder", "method": "Pong"}]}}]}]})");
    auto operation = world_->LoadSceneAsync("Bad");
    Frames(2);
    EXPECT_TRUE(operation->failed);
    EXPECT_NE(operation->error.find("Bad.json: objects[0]"), std::string::npos) << operation->error;
    EXPECT_NE(operation->error.find("onClick: [0]: method: CallRecorder has no operation \"Pong\""), std::string::npos)
        << operation->error;
}

}  // namespace
