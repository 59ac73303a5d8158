/*
 * Runs short scripts against a small hand-built world and checks what they print, what they change
 * and the reason they stop. The fixture's Run parses the text, hands the commands to a new
 * ScenarioRunner and folds a parse error or a failed command into one string, empty on success.
 * RunnerProbe is the component the scripts read, write, call and send input to, and the tests look
 * at it directly to confirm the effect. The world and the output stream last for a whole test, so
 * a later Run sees what an earlier one left behind.
 */
#include "app/headless/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless/NetworkInspectables.h"
#include "app/headless/TimeInspectables.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/Network.h"
#include "engine/system/RunState.h"
#include "sdk/attribution/Attribution.h"
#include "support/engine/TempDir.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

namespace {

using engine::GameObject;

// A component with one field of each kind a script can reach, that also notes the input it sees.
class RunnerProbe : public engine::Component {
public:
    // The name scripts write after the object's path, as in Play:RunnerProbe.speed, and the one
    // the expected messages quote.
    static constexpr std::string_view kTypeName = "RunnerProbe";
    static void Describe(engine::FieldSet<RunnerProbe>& fields) {
        // Scripts reach the members by the names given here. The counters and input notes further
        // down are left out, so the tests read those straight from the object.
        fields.Field("speed", &RunnerProbe::speed)
            .Field("label", &RunnerProbe::label)
            .Field("visible", &RunnerProbe::visible)
            .Field("offset", &RunnerProbe::offset)
            .Field("items", &RunnerProbe::items)
            .Method("Bump", &RunnerProbe::Bump)
            .Method("Rename", &RunnerProbe::Rename);
    }
    // Bump takes no value and Rename takes one string, which gives the call tests both shapes to
    // get wrong: a value too many, none, or one of the wrong type.
    void Bump() { ++bumps; }
    void Rename(std::string name) { label = std::move(name); }

    float speed = 1.5f;
    std::string label = "start";
    bool visible = true;
    // Three different components, so that a mix-up of x, y and z shows in the value read.
    engine::Vector3 offset{1, 2, 3};
    // Three items make [2] the last valid index, with [3] and [-1] just outside on either side.
    std::vector<int> items{10, 20, 30};

    int bumps = 0;
    // Zero stands for never seen: the first stepped frame is number 1, so no real frame is
    // mistaken for it.
    std::uint64_t keyDownFrame = 0;
    std::uint64_t keyUpFrame = 0;
    std::uint64_t pointerDownFrame = 0;
    engine::Vector2 pointerDownAt;
    std::vector<int> touchFingers;

protected:
    void Update() override {
        if (engine::Input::GetKeyDown("R")) keyDownFrame = engine::Time::frameCount();
        if (engine::Input::GetKeyUp("R")) keyUpFrame = engine::Time::frameCount();
        if (engine::Input::GetMouseButtonDown(0)) {
            pointerDownFrame = engine::Time::frameCount();
            pointerDownAt = engine::Input::mousePosition();
        }
        // Appends on every frame a touch is present, so a finger that lasts two frames is listed
        // twice.
        for (int i = 0; i < engine::Input::touchCount(); ++i) touchFingers.push_back(engine::Input::GetTouch(i).fingerId);
    }
};

// A hand-built world: scene "Untitled" holds
//   Canvas {Text "Menu"}
//     Play {Button -> Play:RunnerProbe.Bump, RunnerProbe}
//     "Hidden " (inactive) {Button}
//   Config
class ScenarioRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        // Both directories are the test's own temporary ones, so no scene file of the game is
        // there for a load command to find.
        engine::AppPaths::SetDataDirectory(data_.Path().string());
        engine::AppPaths::SetContentDirectory(content_.Path().string());
        // The call command looks a component type up by its name, and the Time and Network names
        // exist for scripts once their inspectables are registered, so all this comes before any
        // script runs.
        engine::TypeRegistry::Register<RunnerProbe>();
        TimeInspectables::Register();
        NetworkInspectables::Register();

        canvas_ = world_.Create("Canvas", nullptr);
        canvas_->AddComponent<uifw::Text>()->text = "Menu";
        play_ = AddChild(*canvas_, "Play");
        // The probe goes on before the Button, and the tree test expects the components in that
        // order.
        probe_ = play_->AddComponent<RunnerProbe>();
        auto* button = play_->AddComponent<uifw::Button>();
        // The click is bound by type and operation name, so each press that gets through shows as
        // one more in the probe's bumps.
        button->onClick.push_back({engine::Handle<GameObject>(play_), "RunnerProbe", "Bump"});
        // The trailing space belongs to the name. Scripts must quote the path to keep it, and the
        // same path without the space finds no object.
        hidden_ = AddChild(*canvas_, "Hidden ");
        hidden_->AddComponent<uifw::Button>();
        hidden_->SetActive(false);
        world_.Create("Config", nullptr);
    }
    // Engine state is shared by the whole process and outlives the fixture. Without the reset, a
    // clock or network setting changed by one test would carry into the next.
    void TearDown() override { engine::RunState::ResetAll(); }

    // Answers `event` with `answer`, through the game's own broadcast.
    void Answer(std::string event, std::function<void()> answer) {
        // The return value says whether this answerer took the event, and a send that nobody takes
        // is a failed command. The name and the action are moved into the lambda because it is
        // called long after this function returns; whatever the action captures by reference must
        // still be alive then.
        uifw::UiEvents::AddAnswerer([event = std::move(event), answer = std::move(answer)](std::string_view sent) {
            if (sent != event) return false;
            answer();
            return true;
        });
    }

    GameObject* AddChild(GameObject& parent, std::string name) {
        // Created as a root and then attached, so siblings stand in the order of the calls: Play
        // before "Hidden ".
        GameObject* child = world_.Create(std::move(name), nullptr);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    // The reason the script stopped, "" when every command held.
    std::string Run(std::string_view text) {
        // The whole text is parsed before anything runs, so a script with a parse error on its
        // last line has no effect at all.
        const ParsedScript script = ScriptParser::Parse(text);
        if (script.error) return "parse error: " + script.error->reason;
        // A new runner for each call starts its trace search afresh, while the world and the
        // output carry on from the call before.
        ScenarioRunner runner(world_, output_);
        const auto failure = runner.Run(script.commands);
        return failure ? std::to_string(failure->line) + ": " + failure->reason : std::string();
    }

    // Members are destroyed in reverse order, so the directories declared first outlast the world.
    TempDir data_;
    TempDir content_;
    engine::World world_;
    std::ostringstream output_;
    // Plain pointers to objects that the world holds; the fixture does not delete them.
    GameObject* canvas_ = nullptr;
    GameObject* play_ = nullptr;
    GameObject* hidden_ = nullptr;
    RunnerProbe* probe_ = nullptr;
};

TEST_F(ScenarioRunnerTest, TreeListsEveryObjectWithItsComponentsInHierarchyOrder) {
    // Each path begins with the scene's name. The inactive object is listed like the others, its
    // trailing space kept before the tab.
    EXPECT_EQ(Run("tree"), "");
    EXPECT_EQ(output_.str(),
              "Untitled/Canvas\tTransform,Text\n"
              "Untitled/Canvas/Play\tTransform,RunnerProbe,Button\n"
              "Untitled/Canvas/Hidden \tTransform,Button\n"
              "Untitled/Config\tTransform\n");
}

TEST_F(ScenarioRunnerTest, GetsAndSetsComponentFieldsThroughTheirDescription) {
    // Only get prints, so the four sets leave no line and the eight gets give eight. Setting
    // offset.z and then reading offset.y shows that one component is written without touching its
    // neighbours.
    const std::string script = R"(
        get "Untitled/Canvas/Play:RunnerProbe.speed"
        set "Untitled/Canvas/Play:RunnerProbe.speed" 4
        get "Untitled/Canvas/Play:RunnerProbe.speed"
        set "Untitled/Canvas/Play:RunnerProbe.label" "say \"hi\""
        get "Untitled/Canvas/Play:RunnerProbe.label"
        set "Untitled/Canvas/Play:RunnerProbe.visible" false
        get "Untitled/Canvas/Play:RunnerProbe.visible"
        set "Untitled/Canvas/Play:RunnerProbe.offset.z" 7.25
        get "Untitled/Canvas/Play:RunnerProbe.offset.y"
        get "Untitled/Canvas/Play:RunnerProbe.items.count"
        get "Untitled/Canvas/Play:RunnerProbe.items[2]"
        get "Untitled/Canvas/Hidden :Button.interactable"
    )";
    EXPECT_EQ(Run(script), "");
    EXPECT_EQ(output_.str(),
              "Untitled/Canvas/Play:RunnerProbe.speed = 1.5\n"
              "Untitled/Canvas/Play:RunnerProbe.speed = 4\n"
              "Untitled/Canvas/Play:RunnerProbe.label = \"say \\\"hi\\\"\"\n"
              "Untitled/Canvas/Play:RunnerProbe.visible = false\n"
              "Untitled/Canvas/Play:RunnerProbe.offset.y = 2\n"
              "Untitled/Canvas/Play:RunnerProbe.items.count = 3\n"
              "Untitled/Canvas/Play:RunnerProbe.items[2] = 30\n"
              "Untitled/Canvas/Hidden :Button.interactable = true\n");
    // Read from the component itself, so that a set which only satisfied a later get would not
    // pass.
    EXPECT_EQ(probe_->speed, 4.0f);
    EXPECT_EQ(probe_->label, "say \"hi\"");
    EXPECT_EQ(probe_->offset.z, 7.25f);
}

// Some tests look for the reason anywhere in the message, others demand that the message begin
// with it, line number included.
struct FailingLine {
    const char* line;
    const char* reason;  // a part of the message
};

TEST_F(ScenarioRunnerTest, NamesThatReachNothingFailWithTheReason) {
    // The cases follow the parts of a name: the value or index, then the field, the component, the
    // object and the scene. A name with no field after the type is reported as the empty field,
    // and a scene's name alone is no object.
    const std::vector<FailingLine> cases = {
        {"get \"Untitled/Canvas/Play:RunnerProbe.offset\"", "has no single value"},
        {"get \"Untitled/Canvas/Play:RunnerProbe.items[3]\"", "index out of range"},
        {"get \"Untitled/Canvas/Play:RunnerProbe.items[-1]\"", "index out of range"},
        {"set \"Untitled/Canvas/Play:RunnerProbe.items[0]\" 1", "is read-only"},
        {"set \"Untitled/Canvas/Play:RunnerProbe.items.count\" 1", "is read-only"},
        {"set \"Untitled/Canvas/Play:RunnerProbe.speed\" \"fast\"", "expected a number"},
        {"get \"Untitled/Canvas/Play:RunnerProbe.nope\"", "RunnerProbe has no field \"nope\""},
        {"get \"Untitled/Canvas/Play:RunnerProbe\"", "RunnerProbe has no field \"\""},
        {"get \"Untitled/Config:RunnerProbe.speed\"", "no RunnerProbe on \"Untitled/Config\""},
        {"get \"Untitled/Canvas/Nope:Text.text\"", "no object at \"Untitled/Canvas/Nope\""},
        {"get \"Elsewhere/Canvas:Text.text\"", "no loaded scene named \"Elsewhere\""},
        {"get Nothing.registered", "no inspectable value named"},
        {"press Untitled", "no object at \"Untitled\""},
        {"set Time.timeScale -1", "cannot be negative"},
        {"set Time.frameCount 3", "read-only"},
        {"set \"Untitled/Canvas:GameObject.activeSelf\" false", "is read-only"},
        {"get \"Untitled/Canvas:GameObject.active\"", "GameObject has no field \"active\""},
        {"get \"Untitled/Nope:GameObject.activeSelf\"", "no object at \"Untitled/Nope\""},
    };
    for (const FailingLine& c : cases) {
        // Emptied for each case, so the check below proves that this very command printed nothing
        // before it failed.
        output_.str("");
        // The Run in the message is evaluated only when the check fails, so a passing case runs
        // its line once.
        EXPECT_NE(Run(c.line).find(c.reason), std::string::npos) << c.line << " -> " << Run(c.line);
        EXPECT_EQ(output_.str(), "") << c.line;
    }
}

TEST_F(ScenarioRunnerTest, AFailedExpectShowsExpectedAndActual) {
    // The ~= operator allows a small difference: 1.4 against 1.5 is refused here, while 1.50005
    // passes in the script below. Values of different kinds fail with a note that they do not
    // compare, instead of being converted.
    const std::vector<FailingLine> cases = {
        {"expect \"Untitled/Canvas/Play:RunnerProbe.speed\" == 2",
         "1: expected Untitled/Canvas/Play:RunnerProbe.speed == 2, actual 1.5"},
        {"expect \"Untitled/Canvas/Play:RunnerProbe.speed\" ~= 1.4",
         "1: expected Untitled/Canvas/Play:RunnerProbe.speed ~= 1.4, actual 1.5"},
        {"expect \"Untitled/Canvas/Play:RunnerProbe.label\" == \"end\"",
         "1: expected Untitled/Canvas/Play:RunnerProbe.label == \"end\", actual \"start\""},
        {"expect \"Untitled/Canvas/Play:RunnerProbe.label\" == 3",
         "1: expected Untitled/Canvas/Play:RunnerProbe.label == 3, actual \"start\" (a string does not compare with a "
         "number by ==)"},
        {"expect \"Untitled/Canvas/Play:RunnerProbe.visible\" > 0",
         "1: expected Untitled/Canvas/Play:RunnerProbe.visible > 0, actual true (a bool does not compare with a number "
         "by >)"},
        {"expect-text Untitled/Canvas \"Play\"", "1: expected the Text on \"Untitled/Canvas\" to say \"Play\", actual \"Menu\""},
        {"expect-text Untitled/Config \"Play\"", "1: no Text on \"Untitled/Config\""},
    };
    // Position 0 means the message starts with the expected text, which pins the line number too.
    for (const FailingLine& c : cases) EXPECT_EQ(Run(c.line).find(c.reason), 0u) << c.line << " -> " << Run(c.line);

    // The operators that hold, each on the probe's starting values. An integer item equals 20.0,
    // so numbers compare by value and not by how they are written.
    const std::string holding = R"(
        expect "Untitled/Canvas/Play:RunnerProbe.speed" == 1.5
        expect "Untitled/Canvas/Play:RunnerProbe.speed" > 1
        expect "Untitled/Canvas/Play:RunnerProbe.speed" ~= 1.50005
        expect "Untitled/Canvas/Play:RunnerProbe.items[1]" == 20.0
        expect "Untitled/Canvas/Play:RunnerProbe.label" != "end"
        expect "Untitled/Canvas/Play:RunnerProbe.visible" == true
        expect-text Untitled/Canvas "Menu"
    )";
    EXPECT_EQ(Run(holding), "");
}

TEST_F(ScenarioRunnerTest, PressesOnlyAnActiveButton) {
    // Two presses in one script with no frame between them count as two clicks.
    EXPECT_EQ(Run("press Untitled/Canvas/Play\npress Untitled/Canvas/Play"), "");
    EXPECT_EQ(probe_->bumps, 2);
    EXPECT_EQ(Run("press \"Untitled/Canvas/Hidden \""), "1: the Button on \"Untitled/Canvas/Hidden \" is inactive, "
                                                        "disabled or not interactable");
    EXPECT_EQ(Run("press Untitled/Config"), "1: no Button on \"Untitled/Config\"");
    EXPECT_EQ(Run("press Untitled/Canvas/Hidden"), "1: no object at \"Untitled/Canvas/Hidden\"");
    // The first command succeeds and the second is refused, hence the 2 in front of the reason.
    EXPECT_EQ(Run("set \"Untitled/Canvas/Play:Button.interactable\" false\npress Untitled/Canvas/Play"),
              "2: the Button on \"Untitled/Canvas/Play\" is inactive, disabled or not interactable");
    // Still 2 after four refused presses: none of them reached the click's binding.
    EXPECT_EQ(probe_->bumps, 2);
}

TEST_F(ScenarioRunnerTest, SendsUiEventsThroughTheBroadcastAndAnswersThemAtOnce) {
    int opened = 0;
    Answer("Open Shop", [&opened] { ++opened; });
    // A second answerer for the same event, which also sends another one while it is being
    // answered.
    Answer("Open Shop", [&opened] {
        opened += 10;
        uifw::UiEvents::Send("Shop Opened");
    });
    Answer("Shop Opened", [&opened] { opened += 100; });
    // Both events are found in this order although the second was sent during the first, so a send
    // is recorded before its answers run.
    EXPECT_EQ(Run("send \"Open Shop\"\nexpect ui \"Open Shop\"\nexpect ui \"Shop Opened\""), "");
    // 1 from the first answerer, 10 from the second and 100 from the nested event. 11 would mean
    // the nested one was not answered in time, 101 or less that one answerer hid the other.
    EXPECT_EQ(opened, 111) << "every answerer, and what they sent, before the next command";
    EXPECT_EQ(Run("send \"Close Shop\""), "1: no handler for UI event \"Close Shop\": nothing answers it");
}

TEST_F(ScenarioRunnerTest, AWidgetUnderAnOpenPopupTakesNoPressOrFlip) {
    auto* sound = AddChild(*canvas_, "Sound")->AddComponent<uifw::Toggle>();
    // The popup is a root of its own beside the Canvas, so the Play button is covered without
    // being its child.
    GameObject* popupObject = world_.Create("Card", nullptr);
    GameObject* close = AddChild(*popupObject, "Close");
    auto* closeButton = close->AddComponent<uifw::Button>();
    // Bound to the same Bump as Play, so one counter shows both that the covered button did
    // nothing and that the popup's own button works.
    closeButton->onClick.push_back({engine::Handle<GameObject>(play_), "RunnerProbe", "Bump"});
    popupObject->AddComponent<uifw::Popup>()->Show();

    EXPECT_EQ(Run("press Untitled/Canvas/Play"),
              "1: the Button on \"Untitled/Canvas/Play\" is under the open popup \"Card\", which takes the input");
    EXPECT_EQ(probe_->bumps, 0);
    EXPECT_EQ(Run("toggle Untitled/Canvas/Sound"),
              "1: the Toggle on \"Untitled/Canvas/Sound\" is under the open popup \"Card\", which takes the input");
    EXPECT_FALSE(sound->isOn()) << "a blocked flip changes nothing";
    EXPECT_EQ(Run("press Untitled/Card/Close"), "");
    EXPECT_EQ(probe_->bumps, 1);
}

TEST_F(ScenarioRunnerTest, CallsABindableOperationByTypeOrByPath) {
    GameObject* second = AddChild(*canvas_, "Second");
    auto* secondProbe = second->AddComponent<RunnerProbe>();
    // Disabled but still first in the hierarchy, so a call by type has to pass over it and reach
    // the one on Second.
    probe_->SetEnabled(false);
    EXPECT_EQ(Run("call RunnerProbe.Bump\ncall RunnerProbe.Rename \"two\""), "");
    EXPECT_EQ(secondProbe->bumps, 1) << "the first active one";
    EXPECT_EQ(secondProbe->label, "two");
    EXPECT_EQ(probe_->bumps, 0);

    EXPECT_EQ(Run("call Untitled/Canvas/Play:RunnerProbe.Bump"), "") << "by path, whatever its state";
    EXPECT_EQ(probe_->bumps, 1);

    // Now one probe is disabled and the other sits on an inactive object, which leaves the call by
    // type nothing to pick.
    second->SetActive(false);
    // An unknown operation is reported before its values are counted, as Jump 1 2 shows. Parse
    // errors carry no line number in front, because Run returns them by another path than failed
    // commands.
    const std::vector<FailingLine> cases = {
        {"call RunnerProbe.Bump", "1: no active RunnerProbe in the loaded scenes"},
        {"call Nonsense.Bump", "1: no component type named \"Nonsense\""},
        {"call Untitled/Config:RunnerProbe.Bump", "1: no RunnerProbe on \"Untitled/Config\""},
        {"call Untitled/Nope:RunnerProbe.Bump", "1: no object at \"Untitled/Nope\""},
        {"call Untitled/Canvas/Play:RunnerProbe.Jump", "1: RunnerProbe has no operation \"Jump\""},
        {"call Untitled/Canvas/Play:RunnerProbe.Jump 1 2", "1: RunnerProbe has no operation \"Jump\""},
        {"call Untitled/Canvas/Play:RunnerProbe.Bump 3", "1: RunnerProbe.Bump takes no value"},
        {"call Untitled/Canvas/Play:RunnerProbe.Rename", "1: RunnerProbe.Rename needs a value"},
        {"call Untitled/Canvas/Play:RunnerProbe.Rename 3", "1: RunnerProbe.Rename: "},
        {"call Untitled/Canvas/Play:RunnerProbe.Rename \"a\" \"b\"",
         "1: RunnerProbe.Rename takes one value at most, 2 given"},
        {"call Bump", "parse error: expected TYPE.Operation or PATH:TYPE.Operation, got Bump"},
        {"call RunnerProbe.", "parse error: expected TYPE.Operation"},
        {"call :RunnerProbe.Bump", "parse error: the object path before \":\" is empty"},
        {"call", "parse error: wrong number of arguments (call [PATH:]TYPE.Operation [VALUE...])"},
    };
    for (const FailingLine& c : cases) EXPECT_EQ(Run(c.line).find(c.reason), 0u) << c.line << " -> " << Run(c.line);
    // Bump ran once, by path, and none of the failing calls above added to it or renamed the
    // probe.
    EXPECT_EQ(probe_->bumps, 1);
    EXPECT_EQ(probe_->label, "start");
}

TEST_F(ScenarioRunnerTest, ExpectNoneLooksPastTheCursorWithoutMovingIt) {
    Answer("note", [] { engine::Log::Info("note"); });
    // Recorded before the runner exists, so the expect-none below holds although the text is
    // there.
    engine::Log::Info("spoken before the run");
    EXPECT_EQ(Run("expect-none log \"spoken\"\nsend \"note\"\nexpect-none log \"note\""),
              "3: expected no log record since the start or the last match to contain \"note\", found \"[info] note\"");
    // The first expect moves past the first note, so expect-none finds nothing. The second note is
    // then still there for the next expect after an expect-none on another kind, and once it is
    // matched the last expect-none holds again.
    EXPECT_EQ(Run("send \"note\"\nexpect log \"note\"\nexpect-none log \"note\"\nsend \"note\"\n"
                  "expect-none ui \"other\"\nexpect log \"note\"\nexpect-none log \"note\""),
              "");
    EXPECT_EQ(Run("expect-none nonsense \"x\"").find("parse error: unknown trace kind nonsense"), 0u);
}

TEST_F(ScenarioRunnerTest, NetworkReachabilityIsReadAndSetByName) {
    EXPECT_EQ(Run("expect Network.reachability == \"local\"\nset Network.reachability \"none\"\n"
                  "expect Network.reachability == \"none\"\nset Network.reachability \"carrier\""),
              "");
    EXPECT_EQ(engine::Network::reachability(), engine::NetworkReachability::ViaCarrierDataNetwork);
    // An unknown word and a value that is not a string are refused with the same message.
    for (const char* line : {"set Network.reachability \"wifi\"", "set Network.reachability 1"})
        EXPECT_NE(Run(line).find("Network.reachability takes \"none\", \"carrier\" or \"local\""), std::string::npos)
            << line;
    // A refused set leaves the value of the last good one, "carrier", in place.
    EXPECT_EQ(engine::Network::reachability(), engine::NetworkReachability::ViaCarrierDataNetwork);

    // The same call as in TearDown. The name still resolves afterwards, so the reset takes back
    // the value and not the registration.
    engine::RunState::ResetAll();
    EXPECT_EQ(Run("expect Network.reachability == \"local\""), "") << "a new run is on the local network again";
}

TEST_F(ScenarioRunnerTest, StepsFixedFramesForFramesWaitsAndKeys) {
    // The default step is 1/60 s: 3 frames make 0.05 s, and a wait of 0.1 s is 6 more. A wait of
    // 0.01 s is shorter than a frame and still takes one, the 10th. At half scale 6 frames add
    // 0.05 s to 0.1666667, giving 0.2166667 at frame 16.
    const std::string script = R"(
        frames 3
        expect Time.frameCount == 3
        expect Time.time ~= 0.05
        wait 0.1
        expect Time.frameCount == 9
        wait 0.01
        expect Time.frameCount == 10
        set Time.timeScale 0.5
        expect Time.timeScale == 0.5
        frames 6
        expect Time.time ~= 0.2166667
        key R
        expect Time.frameCount == 18
    )";
    EXPECT_EQ(Run(script), "");
    // A key command takes two frames, the press in the 17th and the release in the 18th.
    EXPECT_EQ(probe_->keyDownFrame, 17u);
    EXPECT_EQ(probe_->keyUpFrame, 18u);
}

TEST_F(ScenarioRunnerTest, AFrameRateSetsTheStepOfLaterFramesWaitsAndKeys) {
    // At 30 frames a second, 3 frames and then a wait of 0.1 s are 6 frames and 0.2 s. At 144, a
    // wait of 0.25 s is 36 frames, so 42 and 0.45 s; the key's two frames add 2/144 s, giving
    // 0.4638889. A whole number of frames must not be rounded up to one more.
    const std::string script = R"(
        frame-rate 30
        frames 3
        expect Time.frameCount == 3
        expect Time.time ~= 0.1
        wait 0.1
        expect Time.frameCount == 6
        frame-rate 144
        wait 0.25
        expect Time.frameCount == 42
        expect Time.time ~= 0.4500000
        key R
        expect Time.frameCount == 44
        expect Time.time ~= 0.4638889
    )";
    EXPECT_EQ(Run(script), "");
}

TEST_F(ScenarioRunnerTest, FeedsPointerAndTouchesToTheNextFrame) {
    // The pointer and touch commands step no frame themselves. The leading frame makes the input
    // arrive in frame 2, and the single frame after it lets the probe note the finger, 7, exactly
    // once.
    EXPECT_EQ(Run("frames 1\npointer down 120 45.5\ntouch began 7 1 2\nframes 1"), "");
    EXPECT_EQ(probe_->pointerDownFrame, 2u);
    EXPECT_EQ(probe_->pointerDownAt, (engine::Vector2{120, 45.5f}));
    EXPECT_EQ(probe_->touchFingers, std::vector<int>{7});
}

TEST_F(ScenarioRunnerTest, ATraceRecordMatchesOnceAndEarlierRecordsNever) {
    int notes = 0;
    // The counter goes on through all the runs of this test, so the numbers in the scripts below
    // depend on how many notes were sent before: 1 and 2 in the first run, 3 in the second, and so
    // on.
    Answer("note", [&notes] { engine::Log::Info("note " + std::to_string(++notes)); });
    Answer("win", [] { sdk::Attribution::TrackEvent("PVPWin3", {{"PVPWin3", "3"}}); });
    engine::Log::Info("note 0 from before the run");

    // The first expect takes "note 1" and the next "note 2", which leaves no record for the third.
    EXPECT_EQ(Run("send \"note\"\nsend \"note\"\nexpect log \"note\"\nexpect log \"note 2\"\nexpect log \"note\""),
              "5: no log record since the start or the last match contains \"note\" (0 searched)");
    EXPECT_EQ(Run("send \"note\"\nexpect log \"note 3\"\nexpect log \"note 0\""),
              "3: no log record since the start or the last match contains \"note 0\" (0 searched)");
    // Matching note 5 also passes over note 4, which came before it and cannot be matched any
    // more.
    EXPECT_EQ(Run("send \"note\"\nsend \"note\"\nexpect log \"note 5\"\nexpect log \"note 4\""),
              "4: no log record since the start or the last match contains \"note 4\" (0 searched)");
    // Each kind of trace keeps its own place: the event was recorded after note 6, yet matching it
    // first does not put the note out of reach.
    EXPECT_EQ(Run("send \"note\"\nsend \"win\"\nexpect event \"PVPWin3=3\"\nexpect log \"note 6\""), "");
    // Nothing has matched in this run, so both its notes, 7 and 8, count as searched and the later
    // one is quoted.
    EXPECT_EQ(Run("send \"note\"\nsend \"note\"\nexpect log \"note 99\""),
              "3: no log record since the start or the last match contains \"note 99\" (2 searched; the latest: "
              "\"[info] note 8\")");
    EXPECT_EQ(Run("send \"note\"\nexpect event \"PVPWin3\""),
              "2: no event record since the start or the last match contains \"PVPWin3\" (0 searched)");
}

TEST_F(ScenarioRunnerTest, SceneOperationsAndTheShotHookFailWithTheReason) {
    // Only the start is pinned, as what follows the colon is the loader's own reason.
    EXPECT_NE(Run("load Nowhere").find("1: cannot load scene \"Nowhere\": "), std::string::npos);
    EXPECT_EQ(Run("unload Nowhere"), "1: cannot unload scene \"Nowhere\": no loaded scene named \"Nowhere\"");
    // The world holds no BulletDemo, so the command stops at that and nothing is fired.
    EXPECT_EQ(Run("fire 0 0 10 Untitled/Config"), "1: no active BulletDemo in the loaded scenes");
    // Comes last because it takes away the objects the fixture points to. The empty output also
    // shows that the failed commands above printed nothing.
    EXPECT_EQ(Run("unload Untitled\ntree"), "");
    EXPECT_EQ(output_.str(), "");
}

}  // namespace
