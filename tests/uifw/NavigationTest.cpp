/*
 * Tests the way of a UI event from its sender to the steps that the navigation graph runs for it,
 * and what the graph refuses when it loads. Events wait in a queue that is answered in the frame
 * or on an explicit flush, so a test sends, flushes or runs frames, and then looks at the
 * recorder, the views, the popups and the log. A graph with one bad step or a cycle answers
 * nothing at all, which the failing cases confirm by sending an event afterwards. The last tests
 * leave the graph aside and check the operations that a button authored in a scene calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiContent.h"
#include "engine/content/ComponentType.h"
#include "engine/inspect/Inspector.h"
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
        // Update runs in each frame, so without this the two events would be sent again and again.
        if (sent) return;
        uifw::UiEvents::Send("Go To PVE");
        uifw::UiEvents::Send("Second");
        sent = true;
        // Set after both sends: an answerer called from within a send would still find it false
        // and note \"during\".
        returned = true;
    }
    bool sent = false;
    bool returned = false;
};

// Sends the UI event it is given: "Send" declares what it sends, as the menu's operations do;
// "SendUndeclared" does not, so only the per-frame bound can stop a cycle through it.
class Relay : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Relay";
    static void Describe(engine::FieldSet<Relay>& fields) {
        // Both names run the same function. They differ in the declaration alone, which is what
        // lets the load follow one of them and not the other.
        fields.Method("Send", &Relay::Send)
            .SendsFor([](const engine::InspectValue* event) {
                // The event sent is the step's own argument, so a step with the argument \"B\"
                // declares that it sends \"B\". A missing argument or one that is no string gives
                // an empty name.
                return std::vector<std::string>{event ? engine::InspectAsString(*event).value_or("") : ""};
            })
            .Method("SendUndeclared", &Relay::Send);
    }
    void Send(std::string event) { uifw::UiEvents::Send(std::move(event)); }
};

// A step that is valid in the menu below and leaves one \"ping\" in the recorder, so counting
// pings counts how often the step ran.
constexpr const char* kPingStep = R"({"call": {"target": "Main Menu/Recorder", "component": "CallRecorder", "method": "Ping"}})";

class NavigationTest : public UiContentTest {
protected:
    // Scenes name their components by type name, so both types must be known before a test loads a
    // menu that uses them.
    NavigationTest() {
        engine::TypeRegistry::Register<EventSender>();
        engine::TypeRegistry::Register<Relay>();
    }

    // The menu: two views, a recorder, and the graph given.
    void LoadMenuWithGraph(const std::string& graph) {
        // Written before the menu loads, since the graph component in it reads the file when it
        // starts. Files of single screens must be in place before this call for the same reason.
        content_.Write("navigation.json", graph);
        LoadMenu(R"({"name": "Canvas", "children": [
                       {"name": "Home", "components": [{"View": {"transition": {"showDuration": 0.1, "hideDuration": 0.5}}}]},
                       {"name": "Store", "active": false, "components": [{"View": {}}]}]},
                    {"name": "Recorder", "components": [{"CallRecorder": {}}, {"Relay": {}}]},
                    {"name": "Graph", "components": [{"NavigationGraph": {}}]})");
        Frames(1);  // the graph reads its file when it starts
    }
    CallRecorder& Recorder() { return *At("Main Menu/Recorder").GetComponent<CallRecorder>(); }
};

TEST_F(NavigationTest, AnEventIsAnsweredAfterItsSenderReturnedInOrderWithinTheFrame) {
    // The graph has no events, which leaves the answering to the answerer added below.
    LoadMenuWithGraph(R"({"events": {}})");
    std::vector<std::string> answered;
    EventSender* sender = At("Main Menu/Recorder").AddComponent<EventSender>();
    const int id = uifw::UiEvents::AddAnswerer([&](std::string_view event) {
        answered.push_back(std::string(event) + (sender->returned ? " after" : " during"));
        // Sent while the queue is being answered: it must come after \"Second\", which was already
        // waiting, and yet be answered without a further frame.
        if (event == "Go To PVE") uifw::UiEvents::Send("Sent While Answering");
        return true;
    });
    Frames(2);  // the sender starts, then updates
    EXPECT_EQ(answered, (std::vector<std::string>{"Go To PVE after", "Second after", "Sent While Answering after"}));
    // The answerer holds references to locals of this test, so it must be gone before they are.
    uifw::UiEvents::RemoveAnswerer(id);
}

TEST_F(NavigationTest, AnEventThatNothingAnswersIsADebugLine) {
    LoadMenuWithGraph(R"({"events": {}})");
    uifw::UiEvents::Send("Go To Nowhere");
    // Answers what is queued at once, so the test needs no frame.
    uifw::UiEvents::Flush();
    EXPECT_TRUE(traces_.Contains("log", "UI event \"Go To Nowhere\": nothing answers it"));
    // The line looked for above has no error mark; this makes sure that no error was logged beside
    // it.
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
    // The ping is the last step, after the popup: opening a modal popup does not hold up the steps
    // behind it.
    EXPECT_EQ(Recorder().calls, (std::vector<std::string>{"first", "ping"}));
    EXPECT_TRUE(At("Main Menu/Canvas/Store").GetComponent<uifw::View>()->isVisible());
    EXPECT_TRUE(uifw::PopupStack::IsModalOpen());
    // The page hides animated: still there during its hide, gone after.
    EXPECT_TRUE(At("Main Menu/Canvas/Home").activeSelf());
    // At 60 frames a second 31 frames are about 0.52 s, just past the 0.5 s that Home takes to
    // hide.
    Frames(31);
    EXPECT_FALSE(At("Main Menu/Canvas/Home").activeSelf());
}

TEST_F(NavigationTest, AScreensOwnFileAddsItsEventsBesideTheGraphsOwn) {
    WritePopup("Notice");
    // The ping behind the popup step shows that a step list from such a file is run to its end.
    content_.Write("navigation/Notice.json", R"({"events": {"Open Notice": [{"popup": "Notice"}, )" +
                                                std::string(kPingStep) + "]}}");
    LoadMenuWithGraph(R"({"events": {"Go To Store": [{"show": "Main Menu/Canvas/Store"}]}})");
    uifw::UiEvents::Send("Open Notice");
    uifw::UiEvents::Send("Go To Store");
    uifw::UiEvents::Flush();
    EXPECT_TRUE(uifw::PopupStack::IsModalOpen());
    EXPECT_EQ(Recorder().calls, std::vector<std::string>{"ping"});
    EXPECT_TRUE(At("Main Menu/Canvas/Store").GetComponent<uifw::View>()->isVisible());
}

TEST_F(NavigationTest, AScreensFileThatAnswersAnEventOfAnotherFileFailsTheGraphNamingIt) {
    // Both files answer \"Go To Store\", with different steps, so neither could be preferred
    // without hiding the clash.
    content_.Write("navigation/Store Again.json", R"({"events": {"Go To Store": [{"show": "Main Menu/Canvas/Home"}]}})");
    LoadMenuWithGraph(R"({"events": {"Go To Store": [{"show": "Main Menu/Canvas/Store"}]}})");
    EXPECT_TRUE(traces_.Contains("log", "[error] navigation graph: navigation/Store Again.json: the event \"Go To Store\" "
                                        "is answered by another file already; no UI event is answered"));
    uifw::UiEvents::Send("Go To Store");
    uifw::UiEvents::Flush();
    // The main file is sound by itself, but its event goes unanswered too: the clash fails the
    // graph as a whole.
    EXPECT_TRUE(traces_.Contains("log", "UI event \"Go To Store\": nothing answers it"));
}

// One step that the graph must refuse, as JSON, and a piece of the text that the error must give
// as the reason.
struct BadGraph {
    const char* step;
    const char* reason;
};

class BadGraphTest : public NavigationTest, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(BadGraphTest, FailsToLoadNamingTheFileAndTheStep) {
    // A good step comes first, so the bad one has index 1 and the error has to count the steps to
    // name the right place.
    LoadMenuWithGraph(std::string(R"({"events": {"Go To Home": [{"show": "Main Menu/Canvas/Home"}, )") +
                      GetParam().step + "]}}");
    const std::string place = "navigation.json: events[\"Go To Home\"][1]";
    bool named = false;
    // One and the same line must be an error and hold both the place and the reason; spread over
    // several lines they do not count.
    for (const std::string& line : traces_.Records("log"))
        if (line.starts_with("[error]") && line.find(place) != std::string::npos &&
            line.find(GetParam().reason) != std::string::npos)
            named = true;
    EXPECT_TRUE(named) << "no error naming " << place << " and " << GetParam().reason;
    uifw::UiEvents::Send("Go To Home");
    uifw::UiEvents::Flush();
    // Not even the good first step is left to answer the event.
    EXPECT_TRUE(traces_.Contains("log", "UI event \"Go To Home\": nothing answers it"));
}

// The calls fail in turn on the operation, the component type, the target and the component
// missing on an existing target, then on an argument that is missing, unwanted or of the wrong
// type. After them come a view step on an object without a view and a step of unknown kind.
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

// A step that relays `event` through Relay.`operation`.
std::string RelayStep(const std::string& event, const std::string& operation = "Send") {
    // Both names are put into the JSON as they are, so they must hold no character that JSON would
    // need escaped.
    return R"({"call": {"target": "Main Menu/Recorder", "component": "Relay", "method": ")" + operation +
           R"(", "argument": ")" + event + R"("}})";
}

// The graph is a string of its own because the cases below put it together from steps; the name
// becomes the name of the test.
struct CycleCase {
    const char* name;
    std::string graph;
    std::string cycle;  // as the error names it
};
// GoogleTest finds this by its argument type and prints the case by its name instead of by its
// bytes.
void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

class CycleGraphTest : public NavigationTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleGraphTest, FailsToLoadNamingTheEventsAndTheSteps) {
    LoadMenuWithGraph(GetParam().graph);
    EXPECT_TRUE(traces_.Contains("log", "[error] navigation graph: navigation.json: the events " + GetParam().cycle +
                                            "; no UI event is answered"));
    // \"A\" is an event of each graph. In the third it merely leads into the cycle, and it goes
    // unanswered all the same.
    uifw::UiEvents::Send("A");
    uifw::UiEvents::Flush();
    EXPECT_TRUE(traces_.Contains("log", "UI event \"A\": nothing answers it"));
}

// The error names the cycle alone: for A -> B -> C -> B it starts at \"B\" and leaves out \"A\",
// which is not part of it. In the first case the ping takes index 0, so the sending step is at
// index 1.
INSTANTIATE_TEST_SUITE_P(
    Graphs, CycleGraphTest,
    ::testing::Values(
        CycleCase{"ItSendsItself", R"({"events": {"A": [)" + std::string(kPingStep) + ", " + RelayStep("A") + "]}}",
                  R"("A" -> "A" send each other without end (events["A"][1] calls Relay.Send, which sends "A"))"},
        CycleCase{"TwoSendEachOther", R"({"events": {"A": [)" + RelayStep("B") + R"(], "B": [)" + RelayStep("A") + "]}}",
                  R"("A" -> "B" -> "A" send each other without end (events["A"][0] calls Relay.Send, which sends "B"; )"
                  R"(events["B"][0] calls Relay.Send, which sends "A"))"},
        CycleCase{"APathRunsIntoACycle",
                  R"({"events": {"A": [)" + RelayStep("B") + R"(], "B": [)" + RelayStep("C") + R"(], "C": [)" +
                      RelayStep("B") + "]}}",
                  R"("B" -> "C" -> "B" send each other without end (events["B"][0] calls Relay.Send, which sends "C"; )"
                  R"(events["C"][0] calls Relay.Send, which sends "B"))"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, EventsThatSendOthersWithoutComingBackAreAnswered) {
    // \"A\" sends \"B\", which ends in a ping, and \"Elsewhere\", which the graph does not have.
    // An event without an answer is no error, neither at the load nor when it is sent.
    LoadMenuWithGraph(R"({"events": {"A": [)" + RelayStep("B") + ", " + RelayStep("Elsewhere") + R"(], "B": [)" +
                      kPingStep + "]}}");
    uifw::UiEvents::Send("A");
    uifw::UiEvents::Flush();
    EXPECT_EQ(Recorder().calls, std::vector<std::string>{"ping"});
    for (const std::string& line : traces_.Records("log")) EXPECT_FALSE(line.starts_with("[error]")) << line;
}

TEST_F(NavigationTest, ACycleTheLoadCannotSeeIsStoppedByTheFramesBoundAndTheNextFrameAnswersAgain) {
    LoadMenuWithGraph(R"({"events": {"A": [)" + std::string(kPingStep) + ", " + RelayStep("A", "SendUndeclared") +
                      R"(], "B": [)" + kPingStep + "]}}");
    Frames(1);
    uifw::UiEvents::Send("A");
    Frames(1);
    // Each answer to \"A\" pings once and sends \"A\" again, so the pings count the answers, and
    // the bound is reached exactly.
    EXPECT_EQ(Recorder().calls.size(), uifw::UiEvents::kMaxAnsweredPerFrame);
    // One \"A\" is waiting when the bound is reached, the one sent by the last answer, with none
    // queued behind it: hence the 0.
    EXPECT_TRUE(traces_.Contains("log", "[error] UI events: " + std::to_string(uifw::UiEvents::kMaxAnsweredPerFrame) +
                                            " answered in this frame, the most one frame answers; \"A\" and the 0 "
                                            "sent after it are dropped"));
    // Cleared so that a ping in the next frame could come from nothing but a leftover \"A\".
    Recorder().calls.clear();
    Frames(1);
    EXPECT_TRUE(Recorder().calls.empty()) << "the cycle is over";
    // The count starts afresh with the frame, so an ordinary event is answered again.
    uifw::UiEvents::Send("B");
    Frames(1);
    EXPECT_EQ(Recorder().calls, std::vector<std::string>{"ping"});
}

TEST_F(NavigationTest, AButtonPassesItsConstantValue) {
    // The target is given from the scene's root, \"Recorder\", without the scene's name that the
    // steps of a graph put before it.
    LoadMenu(R"({"name": "Recorder", "components": [{"CallRecorder": {}},
                 {"Button": {"onClick": [{"target": "Recorder", "component": "CallRecorder", "method": "Note", "argument": "Home"}]}}]})");
    ASSERT_TRUE(At("Main Menu/Recorder").GetComponent<uifw::Button>()->Press());
    EXPECT_EQ(Recorder().calls, std::vector<std::string>{"Home"});
}

TEST_F(NavigationTest, ASceneWithAnUnknownButtonOperationDoesNotLoadAndSaysWhere) {
    content_.Write("scenes/Bad.json", R"({"objects": [{"name": "Recorder", "components": [{"CallRecorder": {}},
        {"Button": {"onClick": [{"target": "Recorder", "component": "CallRecorder", "method": "Pong"}]}}]}]})");
    auto operation = world_->LoadSceneAsync("Bad");
    // The load is asynchronous, so the failure is read off the operation after some frames have
    // run.
    Frames(2);
    EXPECT_TRUE(operation->failed);
    EXPECT_NE(operation->error.find("Bad.json: objects[0]"), std::string::npos) << operation->error;
    // The error leads from the file and the object down to the entry of the click list and its
    // method, so the author can find the one wrong line.
    EXPECT_NE(operation->error.find("onClick: [0]: method: CallRecorder has no operation \"Pong\""), std::string::npos)
        << operation->error;
}

}  // namespace
