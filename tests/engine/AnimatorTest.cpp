/*
 * Runs small state machines, written as JSON in the constants below, through engine frames and
 * checks which state they are in, what they call and what they move. MakeAnimator parses a machine
 * and puts it on a new object; a test then sets parameters or calls Play, steps frames and reads
 * the result. EnterJournal and EventReceiver write to the shared Journal, so the order of calls is
 * checked too, and Journal::Take hands over the entries so far and starts afresh. The expected
 * times rest on one rule: a frame takes its transition first, then runs the entered state for that
 * whole frame.
 */
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "FieldHolder.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "support/engine/VectorExpect.h"

namespace enginetest {
namespace {

using engine::Animator;
using engine::GameObject;
using engine::Vector3;

// Journals "<label>.Enter <state> <layer>" when its state is entered.
class EnterJournal : public engine::StateBehaviour {
public:
    // The machines name the behaviour by this string as the key of a "behaviours" entry, and the
    // object under that key fills the label.
    static constexpr std::string_view kTypeName = "EnterJournal";
    static void Describe(engine::FieldSet<EnterJournal>& fields) { fields.Field("label", &EnterJournal::label); }

    // The animator must already report the new state when this runs, or the entry would name the
    // state being left. A behaviour without a label gives an entry that starts with the dot, such
    // as ".Enter Aim In 0".
    void OnStateEnter(Animator& animator, int layer) override {
        Journal::Record(label + ".Enter " + animator.GetCurrentStateName(layer) + " " + std::to_string(layer));
    }

    std::string label;
};

// Answers animation events by journaling "<label>.<operation>".
class EventReceiver : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EventReceiver";
    static void Describe(engine::FieldSet<EventReceiver>& fields) {
        // An event finds its operation by these strings, so they must equal the "function" values
        // in kHookedMachine. "Unheard" is left out on purpose: the looping test needs an event
        // that nothing answers.
        fields.Method("OnRaise", &EventReceiver::OnRaise)
            .Method("OnAimed", &EventReceiver::OnAimed)
            .Method("OnDone", &EventReceiver::OnDone)
            .Method("OnBreath", &EventReceiver::OnBreath);
    }
    void OnRaise() { Journal::Record(label + ".OnRaise"); }
    void OnAimed() {
        Journal::Record(label + ".OnAimed");
        // Comes after the record, so that OnAimed is in the journal before the callback moves the
        // animator or destroys this object.
        if (then) then(*this);
    }
    void OnDone() { Journal::Record(label + ".OnDone"); }
    void OnBreath() { Journal::Record(label + ".OnBreath"); }

    std::string label;
    std::function<void(EventReceiver&)> then;  // runs after OnAimed
};

// The parameters and transitions the rifle's arms use, in small.
constexpr const char* kRifleMachine = R"({
  "parameters": [{"name": "Aim", "type": "bool"}, {"name": "Speed", "type": "float"},
                 {"name": "Fire", "type": "trigger"}, {"name": "Hold", "type": "bool"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Walk", "length": 1, "loop": true}, {"name": "Idle", "length": 0.5, "loop": true},
               {"name": "Aim In", "length": 0.4}, {"name": "Run", "length": 1, "loop": true},
               {"name": "Fire", "length": 0.2}, {"name": "Reload", "length": 0.3}],
    "transitions": [
      {"from": "Idle", "to": "Aim In", "conditions": [{"parameter": "Aim", "mode": "if"}]},
      {"from": "Aim In", "to": "Idle", "conditions": [{"parameter": "Aim", "mode": "ifNot"}]},
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
      {"from": "Walk", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
      {"from": "Any", "to": "Fire", "conditions": [{"parameter": "Fire", "mode": "if"}]},
      {"from": "Fire", "to": "Reload", "hasExitTime": true, "exitTime": 1,
       "conditions": [{"parameter": "Hold", "mode": "ifNot"}]},
      {"from": "Reload", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})";

// Events, behaviours, a looping base state and a breathing layer over it.
constexpr const char* kHookedMachine = R"({
  "parameters": [{"name": "Aim", "type": "bool"}, {"name": "Spin", "type": "bool"}],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 1, "loop": true, "behaviours": [{"EnterJournal": {"label": "idle"}}],
        "events": [{"time": 0.75, "function": "Unheard"}, {"time": 0.25, "function": "OnBreath"}]},
       {"name": "Aim In", "length": 1, "behaviours": [{"EnterJournal": {"label": "aim"}}, {"EnterJournal": {}}],
        "events": [{"time": 0.5, "function": "OnAimed"}, {"time": 1, "function": "OnDone"},
                   {"time": 0, "function": "OnRaise"}]},
       {"name": "Spin", "length": 1, "loop": true, "behaviours": [{"EnterJournal": {"label": "spin"}}]}],
     "transitions": [
       {"from": "Idle", "to": "Aim In", "conditions": [{"parameter": "Aim", "mode": "if"}]},
       {"from": "Any", "to": "Spin", "conditions": [{"parameter": "Spin", "mode": "if"}]}]},
    {"name": "Breath", "weight": 0.5,
     "states": [{"name": "Breathe", "length": 2, "loop": true, "behaviours": [{"EnterJournal": {"label": "breath"}}]}]}]})";

// Curves on a child, on the animator's own object and on a component's float field; a layer
// over the base that moves the same child.
constexpr const char* kCurveMachine = R"({
  "layers": [
    {"name": "Base",
     "states": [{"name": "Raise", "length": 1, "curves": [
       {"path": "Arms", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 1, 2]]},
       {"property": "localEulerAngles", "keys": [[0, 0, 0, 0], [0.5, 0, 90, 0]]},
       {"path": "Arms/Scope", "property": "FieldHolder.speed", "keys": [[0, 60], [1, 30]]},
       {"path": "Nowhere", "property": "localPosition", "keys": [[0, 1, 1, 1]]}]}]},
    {"name": "Sway", "weight": 0,
     "states": [{"name": "Lift", "length": 1, "loop": true, "curves": [
       {"path": "Arms", "property": "localPosition", "keys": [[0, 4, 0, 0]]}]}]}]})";

// Seconds in a frame. The short states of kRifleMachine last whole numbers of such frames: "Fire"
// with 0.2 s lasts two and "Reload" with 0.3 s lasts three.
constexpr float kAnimationStep = 0.1f;

class AnimatorTest : public EngineTest {
protected:
    // gtest builds the fixture anew for each test, so the behaviour is registered before any test
    // makes an animator whose machine names it.
    AnimatorTest() { engine::StateBehaviourRegistry::Register<EnterJournal>(); }

    // An animator on a new root object, running `machine`.
    Animator& MakeAnimator(const char* machine, const std::string& objectName = "Rifle") {
        std::string error;
        controllers_.push_back(
            engine::AnimatorController::Parse("Test", "animators/Test.json", nlohmann::json::parse(machine), error));
        // Not an ASSERT, because gtest's fatal assertions need a function that returns void. After
        // a bad parse the test goes on with a null controller.
        EXPECT_TRUE(controllers_.back()) << error;
        Animator* animator = GameObject::Create(objectName)->AddComponent<Animator>();
        // The reference is made from a plain pointer, so controllers_ has to keep the controller
        // alive for as long as the animator uses it.
        animator->controller = engine::AnimatorControllerRef(controllers_.back().get());
        return *animator;
    }

    EventReceiver& AddReceiver(GameObject& object, std::string label) {
        auto* receiver = object.AddComponent<EventReceiver>();
        receiver->label = std::move(label);
        return *receiver;
    }

    // Owns each parsed controller until the test ends. Growing the vector moves only the
    // unique_ptrs, so the pointers already handed to animators stay good.
    std::vector<std::unique_ptr<engine::AnimatorController>> controllers_;
};

// ---- The state machine ----------------------------------------------------------------------

TEST_F(AnimatorTest, TransitionsFollowBoolsFloatsTriggersAndExitTimes) {
    using Act = std::function<void(Animator&)>;
    // Lets a frame pass without touching the parameters, to show what the machine does by itself.
    const Act wait = [](Animator&) {};
    // The act runs before the frame is stepped, so the state shows the machine's answer within
    // that same frame.
    struct Frame {
        Act act;
        const char* state;  // after the frame
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const std::vector<Case> cases = {
        {"a bool's if and ifNot",
         {{[](Animator& a) { a.SetBool("Aim", true); }, "Aim In"},
          {wait, "Aim In"},
          {[](Animator& a) { a.SetBool("Aim", false); }, "Idle"}}},
        {"a float above a threshold, one transition a frame",
         {{[](Animator& a) { a.SetFloat("Speed", 0.05f); }, "Idle"},
          {[](Animator& a) { a.SetFloat("Speed", 0.8f); }, "Walk"},
          {wait, "Run"}}},
        {"a float below a threshold",
         {{[](Animator& a) { a.SetFloat("Speed", 0.3f); }, "Walk"},
          {[](Animator& a) { a.SetFloat("Speed", 0.05f); }, "Idle"}}},
        {"a trigger from any state is used up; exit times chain the states back",
         {{[](Animator& a) { a.SetTrigger("Fire"); }, "Fire"},
          {wait, "Fire"},
          {wait, "Reload"},
          {wait, "Reload"},
          {wait, "Reload"},
          {wait, "Idle"},
          {wait, "Idle"}}},
        {"a trigger reset before it is used lets nothing through",
         {{[](Animator& a) {
               // Both calls fall before the next frame, so the machine never sees the trigger set.
               a.SetTrigger("Fire");
               a.ResetTrigger("Fire");
           },
           "Idle"},
          {wait, "Idle"}}},
        {"an exit time waits for the transition's conditions",
         {{[](Animator& a) {
               // Hold blocks the way from "Fire" to "Reload". After four frames the state's time
               // is 4 * 0.1 / 0.2 = 2.0, far past its exit time of 1, and the transition still
               // goes through in the frame where Hold is cleared. An exit time is therefore a
               // lower bound and not a single moment that can be missed.
               a.SetBool("Hold", true);
               a.SetTrigger("Fire");
           },
           "Fire"},
          {wait, "Fire"},
          {wait, "Fire"},
          {wait, "Fire"},
          {[](Animator& a) { a.SetBool("Hold", false); }, "Reload"}}},
    };
    for (const Case& c : cases) {
        Animator& animator = MakeAnimator(kRifleMachine);
        // "Walk" stands first in the layer, so this also shows that "defaultState" wins over the
        // order of the states.
        EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << c.name << ": the default state, before any frame";
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            c.frames[i].act(animator);
            Step(1, kAnimationStep);
            // In the trigger case, frames 1 and 2 bring "Fire" to 0.2 / 0.2 = 1, so frame 3 leaves
            // for "Reload", and its three frames end with "Idle" in frame 6. Had the trigger
            // stayed set, the "Any" transition would have pulled the machine out of "Reload"
            // again.
            EXPECT_EQ(animator.GetCurrentStateName(), c.frames[i].state) << c.name << ", frame " << i + 1;
        }
        engine::DestroyImmediate(&animator.gameObject());
    }
    // The cases use only parameters that exist and with their right types, so a log line here
    // would mean a false warning.
    EXPECT_EQ(traces.Count("log"), 0u);
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneForLoopingAndEndedStates) {
    Animator& animator = MakeAnimator(kRifleMachine);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0);
    // Seven frames make 0.7 s, and 0.7 / 0.5 = 1.4 lengths of "Idle".
    Step(7, kAnimationStep);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_NEAR(animator.GetNormalizedTime(), 1.4f, 1e-5f) << "a looping state is not wrapped";

    animator.SetBool("Aim", true);
    // Eight frames of 0.1 s over a 0.4 s state give 2.0. The frame that takes the transition
    // already counts towards the new state; otherwise this would be 1.75.
    Step(8, kAnimationStep);
    EXPECT_EQ(animator.GetCurrentStateName(), "Aim In");
    EXPECT_NEAR(animator.GetNormalizedTime(), 2.0f, 1e-5f) << "a state with no way out holds, its time grows";
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtOnce) {
    Animator& animator = MakeAnimator(kRifleMachine);
    Step(2, kAnimationStep);
    // The arguments are the state, the layer and the normalised time to start at. The state and
    // time can be read back without stepping a frame.
    animator.Play("Run", 0, 0.25f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0.25f);
    Step(1, kAnimationStep);
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.35f, 1e-5f);

    // A Play that cannot be carried out is logged and leaves the current state as it was. "Idle"
    // does exist, so the second call fails because of its layer alone.
    animator.Play("Fly");
    animator.Play("Idle", 3);
    EXPECT_EQ(animator.GetCurrentStateName(), "Run");
    EXPECT_TRUE(traces.Contains("log", "cannot play \"Fly\": no such state in layer 0"));
    EXPECT_TRUE(traces.Contains("log", "cannot play \"Idle\": no layer 3"));
}

TEST_F(AnimatorTest, TimeRunsByFrameTimeAnimatorSpeedAndStateSpeed) {
    // One frame moves the time by step * time scale * animator speed / length: with speed 2 that
    // is 0.1 * 1 * 2 / 0.5 = 0.4. A zero in either factor stops it.
    struct Case {
        float animatorSpeed, timeScale;
        float normalizedAfterOneFrame;  // of "Idle": 0.5 s long
    };
    for (const Case& c : {Case{1, 1, 0.2f}, Case{2, 1, 0.4f}, Case{1, 0.5f, 0.1f}, Case{1, 0, 0}, Case{0, 1, 0}}) {
        engine::Time::SetTimeScale(c.timeScale);
        Animator& animator = MakeAnimator(kRifleMachine);
        animator.speed = c.animatorSpeed;
        Step(1, kAnimationStep);
        EXPECT_NEAR(animator.GetNormalizedTime(), c.normalizedAfterOneFrame, 1e-5f)
            << "speed " << c.animatorSpeed << ", time scale " << c.timeScale;
        engine::DestroyImmediate(&animator.gameObject());
    }
    // The time scale is global and the last case left it at 1 only by the order of the list, so it
    // is set again before the state's own speed is measured.
    engine::Time::SetTimeScale(1);
    // The layer names no default state and starts in the only one it has. Four frames at half
    // speed over one second give 4 * 0.1 * 0.5 = 0.2.
    Animator& slow = MakeAnimator(R"({"layers": [{"states": [{"name": "Slow", "length": 1, "speed": 0.5}]}]})");
    Step(4, kAnimationStep);
    EXPECT_NEAR(slow.GetNormalizedTime(), 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndStartsAfreshWhenEnabledAgain) {
    Animator& animator = MakeAnimator(kRifleMachine);
    // 0.3 is above the 0.1 that leads to "Walk" but below the 0.5 that leads on to "Run", so the
    // machine stays in "Walk".
    animator.SetFloat("Speed", 0.3f);
    Step(3, kAnimationStep);
    ASSERT_EQ(animator.GetCurrentStateName(), "Walk");
    const float before = animator.GetNormalizedTime();
    animator.SetEnabled(false);
    Step(3, kAnimationStep);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), before);

    // Enabling goes back to the default state and clears the parameters as well, so whoever
    // enables an animator must set them again. No frame is needed for this to show.
    animator.SetEnabled(true);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, UnknownParametersWarnAndChangeNothing) {
    Animator& animator = MakeAnimator(kRifleMachine);
    // Each call breaks a different rule: a wrong type, a name that does not exist, and a trigger
    // call on a bool.
    animator.SetBool("Speed", true);
    animator.SetFloat("Wind", 3);
    animator.SetTrigger("Aim");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    EXPECT_FALSE(animator.GetBool("Aim"));
    EXPECT_TRUE(traces.Contains("log", "parameter \"Speed\" is a float, not a bool"));
    EXPECT_TRUE(traces.Contains("log", "no parameter \"Wind\" in Test"));
    EXPECT_TRUE(traces.Contains("log", "parameter \"Aim\" is a bool, not a trigger"));
    // Had SetTrigger set "Aim" in spite of its type, this frame would have moved on to "Aim In".
    Step(1, kAnimationStep);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

// ---- Events and behaviours ------------------------------------------------------------------

TEST_F(AnimatorTest, EventsCallTheNamedOperationOnEveryComponentOnceWhenPassed) {
    Animator& animator = MakeAnimator(kHookedMachine);
    AddReceiver(animator.gameObject(), "a");
    AddReceiver(animator.gameObject(), "b");
    // Enters "Idle" and stops at 0.2, short of its first event at 0.25, so no OnBreath gets into
    // the entries below.
    Step(1, 0.2f);
    // Drops the entries of the default states, so that the frames below start with "Aim In".
    Journal::Take();
    traces.Clear();

    animator.SetBool("Aim", true);
    // Frames of 0.2 s over a one-second state: the first covers 0 to 0.2, the third passes 0.5 and
    // the fifth reaches 1. OnRaise stands last in the machine but runs first, so events go by time
    // and not by their order in the JSON. Behaviours run before the events of the same frame, and
    // the receivers answer in the order they were added.
    const std::vector<Journal::Entries> frames = {
        {"aim.Enter Aim In 0", ".Enter Aim In 0", "a.OnRaise", "b.OnRaise"},  // an event at the entry time runs
        {},
        {"a.OnAimed", "b.OnAimed"},
        {},
        {"a.OnDone", "b.OnDone"},
        {},
        {},  // a state that does not loop runs its events once
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Step(1, 0.2f);
        EXPECT_EQ(Journal::Take(), frames[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(traces.Count("log"), 0u);
}

TEST_F(AnimatorTest, ALoopingStateRunsItsEventsEveryLoopAndWarnsOnceOfAnUnansweredOne) {
    Animator& animator = MakeAnimator(kHookedMachine);
    AddReceiver(animator.gameObject(), "a");
    // Frames of half a second of animation; a frame of game time is capped at a third of one.
    animator.speed = 2;
    Step(1, 0.25f);
    // Layer by layer: the base layer's entry and events, then the next layer's.
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"idle.Enter Idle 0", "a.OnBreath", "breath.Enter Breathe 1"}));
    // The time goes on by 0.5 a frame, from 0.5 to 2.5. OnBreath is due at 0.25 of each loop, so
    // it runs in the frames that pass 1.25 and 2.25. Starting another loop does not enter the
    // state again.
    const std::vector<Journal::Entries> frames = {{}, {"a.OnBreath"}, {}, {"a.OnBreath"}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Step(1, 0.25f);
        EXPECT_EQ(Journal::Take(), frames[i]) << "frame " << i + 2;
    }
    // One frame now covers 2.5 loops, from 2.5 to 5.0, and so passes OnBreath at 3.25 and 4.25. An
    // event is run for each time it is passed, not once a frame.
    animator.speed = 10;
    Step(1, 0.25f);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"a.OnBreath", "a.OnBreath"})) << "one frame over two loops";
    // "Unheard" has been passed five times by now, at 0.75, 1.75, 2.75, 3.75 and 4.75, and may
    // still warn only once.
    std::size_t warnings = 0;
    for (const auto& line : traces.Records("log")) warnings += line.find("\"Unheard\"") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(AnimatorTest, AnEventThatMovesOrEndsTheAnimatorEndsTheEventsOfItsState) {
    // The callback runs from OnAimed, the middle of the three events, so a case that moves or ends
    // the animator must lose OnDone.
    struct Case {
        const char* name;
        std::function<void(EventReceiver&)> then;
        Journal::Entries entries;  // in the frame that passes all three events of "Aim In"
    };
    const std::vector<Case> cases = {
        {"nothing", nullptr, {"a.OnRaise", "a.OnAimed", "a.OnDone"}},
        {"plays another state",
         [](EventReceiver& r) { r.gameObject().GetComponent<Animator>()->Play("Idle"); },
         {"a.OnRaise", "a.OnAimed", "idle.Enter Idle 0"}},
        {"destroys the object at once", [](EventReceiver& r) { engine::DestroyImmediate(&r.gameObject()); },
         {"a.OnRaise", "a.OnAimed"}},
    };
    for (const Case& c : cases) {
        Animator& animator = MakeAnimator(kHookedMachine, c.name);
        AddReceiver(animator.gameObject(), "a").then = c.then;
        Step(1, kAnimationStep);
        // Play enters the state at time 0 but leaves its event at 0 to the next frame. Taking the
        // journal after it therefore drops only the entries for entering.
        animator.Play("Aim In");
        Journal::Take();
        // At speed 4 the 0.3 s frame covers 1.2 lengths, so it passes all three events at 0, 0.5
        // and 1 in one go.
        animator.speed = 4;
        Step(1, 0.3f);
        EXPECT_EQ(Journal::Take(), c.entries) << c.name;
        // Looks the object up by its name, because one case has already destroyed it and the
        // animator reference must not be used after that.
        if (GameObject* left = GameObject::Find(c.name)) engine::DestroyImmediate(left);
    }
}

TEST_F(AnimatorTest, BehavioursRunWhenTheirStateIsEntered) {
    Animator& animator = MakeAnimator(kHookedMachine);
    EXPECT_EQ(Journal::Take(), Journal::Entries{}) << "the default states wait for the first evaluation";
    Step(1, kAnimationStep);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"idle.Enter Idle 0", "breath.Enter Breathe 1"}));

    animator.SetBool("Aim", true);
    Step(1, kAnimationStep);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"aim.Enter Aim In 0", ".Enter Aim In 0"}));

    // Aim is still set, so another frame would lead back to "Aim In"; the journal is read without
    // stepping one.
    animator.Play("Idle");
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"idle.Enter Idle 0"})) << "Play enters at once";
    // "Breathe" is already the current state of layer 1. Play enters it anew all the same and its
    // behaviour runs again, unlike a transition from "Any" that leads to the current state.
    animator.Play("Breathe", 1, 0.5f);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"breath.Enter Breathe 1"}));
}

TEST_F(AnimatorTest, AnAnyTransitionDoesNotRestartTheStateItLeadsTo) {
    Animator& animator = MakeAnimator(kHookedMachine);
    animator.SetBool("Spin", true);
    // The condition holds in all five frames. If the transition restarted the state, the time
    // would stay at 0.1 and the journal would hold an entry for each frame. The default state is
    // still entered before the transition of the first frame leaves it.
    Step(5, kAnimationStep);
    EXPECT_EQ(animator.GetCurrentStateName(), "Spin");
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.5f, 1e-5f);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"idle.Enter Idle 0", "spin.Enter Spin 0", "breath.Enter Breathe 1"}));
}

TEST_F(AnimatorTest, LayersRunSideBySideWithTheirOwnWeights) {
    Animator& animator = MakeAnimator(kHookedMachine);
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
    animator.SetLayerWeight(1, 0.2f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.2f);
    Step(3, kAnimationStep);
    // Without a layer given, Play acts on layer 0. The other layer runs on undisturbed: four
    // frames of 0.1 s over its 2 s length make 0.2, and its low weight does not slow it down.
    animator.Play("Aim In");
    Step(1, kAnimationStep);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Aim In");
    EXPECT_NEAR(animator.GetNormalizedTime(0), 0.1f, 1e-5f);
    EXPECT_EQ(animator.GetCurrentStateName(1), "Breathe");
    EXPECT_NEAR(animator.GetNormalizedTime(1), 0.2f, 1e-5f);
}

// ---- Curves ---------------------------------------------------------------------------------

TEST_F(AnimatorTest, CurvesMoveChildrenTheObjectAndComponentFields) {
    Animator& animator = MakeAnimator(kCurveMachine);
    // Curve paths start at the animator's object, so these names and their nesting must match
    // "Arms" and "Arms/Scope" in kCurveMachine. A curve without a path moves the animator's own
    // object.
    GameObject& arms = *GameObject::Create("Arms");
    arms.transform().SetParent(&animator.transform(), false);
    GameObject& scope = *GameObject::Create("Scope");
    scope.transform().SetParent(&arms.transform(), false);
    FieldHolder& lens = *scope.AddComponent<FieldHolder>();

    // Values are interpolated between keys. At 0.25 s the arms are a quarter of the way to (0, 1,
    // 2), the angle is halfway to its 90 at 0.5 s, and the field is 60 - 0.25 * 30 = 52.5. The
    // seconds only name the row in a failure message.
    struct Expected {
        float seconds;
        Vector3 arms, eulerAngles;
        float field;
    };
    const std::vector<Expected> frames = {
        {0.25f, {0, 0.25f, 0.5f}, {0, 45, 0}, 52.5f},
        {0.5f, {0, 0.5f, 1}, {0, 90, 0}, 45},
        {0.75f, {0, 0.75f, 1.5f}, {0, 90, 0}, 37.5f},
        {1.0f, {0, 1, 2}, {0, 90, 0}, 30},
        {1.25f, {0, 1, 2}, {0, 90, 0}, 30},  // held at the last key
    };
    for (const Expected& e : frames) {
        Step(1, 0.25f);
        // The "Sway" layer moves the arms too, but its weight is 0, so the base layer's values
        // must come through unchanged.
        ExpectNearVector(arms.transform().localPosition(), e.arms, 1e-4f);
        ExpectNearVector(animator.transform().localEulerAngles(), e.eulerAngles, 1e-4f);
        EXPECT_NEAR(lens.speed, e.field, 1e-4f) << "at " << e.seconds << " s";
    }
    // A curve whose object is missing is logged and skipped, and the other curves of the state
    // still work.
    EXPECT_TRUE(traces.Contains("log", "the curve of \"Nowhere\" localPosition moves nothing"));
}

TEST_F(AnimatorTest, AHigherLayerBlendsOverTheLowerByItsWeight) {
    Animator& animator = MakeAnimator(kCurveMachine);
    GameObject& arms = *GameObject::Create("Arms");
    arms.transform().SetParent(&animator.transform(), false);
    // A rest position far from both layers' values: if it leaked into the blend, x would be wrong
    // in the first case already.
    arms.transform().SetLocalPosition({8, 0, 0});
    struct Case {
        float weight;
        Vector3 arms;  // the base layer holds (0, 1, 2) once its keys end; the sway layer pulls to (4, 0, 0)
    };
    // Takes the base layer to 1.25 s, past its last key at 1 s, so that its value no longer
    // changes while the weights do.
    Step(5, 0.25f);
    // The result is base + weight * (sway - base): at 0.25 that is (0 + 1, 1 - 0.25, 2 - 0.5) =
    // (1, 0.75, 1.5). The weights go down again at the end to show that each frame blends from the
    // base layer and not from the pose the last frame left.
    for (const Case& c : {Case{0, {0, 1, 2}}, Case{0.5f, {2, 0.5f, 1}}, Case{1, {4, 0, 0}}, Case{0.25f, {1, 0.75f, 1.5f}}}) {
        animator.SetLayerWeight(1, c.weight);
        Step(1, kAnimationStep);
        SCOPED_TRACE(c.weight);
        ExpectNearVector(arms.transform().localPosition(), c.arms, 1e-4f);
    }
}

TEST_F(AnimatorTest, ALayerBlendsOverTheRestPoseWhereNoLowerLayerMovesIt) {
    Animator& animator = MakeAnimator(R"({"layers": [
      {"states": [{"name": "Still"}]},
      {"weight": 0.5, "states": [{"name": "Lift", "curves": [{"path": "Arms", "property": "localPosition",
                                                              "keys": [[0, 0, 2, 0]]}]}]}]})");
    GameObject& arms = *GameObject::Create("Arms");
    arms.transform().SetParent(&animator.transform(), false);
    // Has to be set before the first frame, so that this is the pose the curve blends over.
    arms.transform().SetLocalPosition({0, 1, 0});
    // Several frames, because one would not show a blend that piles up: starting each time from
    // the last result, y would go 1.5, 1.75, 1.875 instead of staying at 1.5.
    Step(3, kAnimationStep);
    ExpectNearVector(arms.transform().localPosition(), {0, 1.5f, 0}, 1e-4f);  // halfway from where it rested, every frame
}

}  // namespace
}  // namespace enginetest
