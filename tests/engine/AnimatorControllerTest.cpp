/*
 * Follows an animator controller from JSON text to a running animator. The first two tests hand
 * parsed JSON straight to Parse and look at the controller or the error text it gives back. The
 * next goes through content files and Find, which adds the faults of reading a file and of naming
 * a state behaviour. The last names a controller from a template and from a scene, so that a fault
 * in the controller surfaces as a failed scene load. The fixture registers the animation types and
 * the one behaviour before a test reads content that names them.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::AnimatorController;

// A behaviour with a field, to check that controller files name behaviours and their fields right.
class Chime : public engine::StateBehaviour {
public:
    // The key that controller files use under "behaviours", as in {"Chime": {"pitch": 2}}.
    static constexpr std::string_view kTypeName = "Chime";
    // Binds the JSON key "pitch" to the member. The float type of the member is what makes
    // {"pitch": "high"} an error in the content test.
    static void Describe(engine::FieldSet<Chime>& fields) { fields.Field("pitch", &Chime::pitch); }
    // Does nothing because these tests check how a behaviour is read, not what it does on entry.
    void OnStateEnter(engine::Animator&, int) override {}
    float pitch = 1;
};

// Leaves out or reorders just what the first test looks for: the events stand at 0.8 before 0.1,
// "Idle" has no length, the default state is not the first one listed, the curve names its
// property without a component, and the second layer has neither name nor default state. Changing
// one of these changes what that test proves.
constexpr const char* kGood = R"({
  "parameters": [{"name": "Aim", "type": "bool", "default": true}, {"name": "Wind", "type": "float", "default": 0.5},
                 {"name": "Shoot", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Fire", "length": 0.3, "events": [{"time": 0.8, "function": "B"}, {"time": 0.1, "function": "A"}],
                "behaviours": [{"Chime": {"pitch": 2}}],
                "curves": [{"path": "Arms", "property": "fieldOfView", "keys": [[0, 60], [0.3, 40]]}]},
               {"name": "Idle", "loop": true}],
    "transitions": [{"from": "Any", "to": "Fire", "conditions": [{"parameter": "Shoot", "mode": "if"},
                                                                 {"parameter": "Wind", "mode": "less", "threshold": 2}]},
                    {"from": "Fire", "to": "Idle", "hasExitTime": true, "exitTime": 0.9}]},
    {"states": [{"name": "Breathe"}]}]})";

class AnimatorControllerTest : public EngineTest {
protected:
    // The fixture is built anew for each test, so these registrations are repeated when several
    // tests run in one process and have to bear that.
    AnimatorControllerTest() {
        engine::RegisterAnimationTypes();
        engine::StateBehaviourRegistry::Register<Chime>();
    }
    ContentFixture content;
};

// Reads kGood without touching the disk: Parse takes the name, the path to quote in errors and the
// JSON, and gives back null with the error filled in when the document is wrong.
TEST_F(AnimatorControllerTest, AGoodFileReadsWithItsDefaults) {
    std::string error;
    const auto controller = AnimatorController::Parse("Rifle", "animators/Rifle.json", nlohmann::json::parse(kGood), error);
    ASSERT_TRUE(controller) << error;
    EXPECT_EQ(controller->name, "Rifle");
    ASSERT_EQ(controller->parameters.size(), 3u);
    // Defaults are held as numbers whatever the parameter type, so a bool's true reads back as 1.
    EXPECT_EQ(controller->parameters[0].defaultValue, 1);
    EXPECT_EQ(controller->parameters[1].defaultValue, 0.5f);
    EXPECT_EQ(controller->parameters[2].type, AnimatorController::Parameter::Type::Trigger);
    // The sizes are asserted, not just expected, because the lines below index into these lists.
    ASSERT_EQ(controller->layers.size(), 2u);
    const auto& base = controller->layers[0];
    EXPECT_EQ(base.defaultState, "Idle");
    EXPECT_EQ(base.states[1].length, 1) << "a state is a second long unless it says otherwise";
    EXPECT_TRUE(base.states[1].loop);
    ASSERT_EQ(base.states[0].events.size(), 2u);
    EXPECT_EQ(base.states[0].events[0].function, "A") << "events are kept in time order";
    // The file says only "fieldOfView"; the parser stores the full form, with the component in
    // front.
    EXPECT_EQ(base.states[0].curves[0].property, "Camera.fieldOfView");
    EXPECT_EQ(base.transitions[1].exitTime, 0.9f);
    // An unnamed layer is called after its index, which counts from 0, so the second one is "Layer
    // 1".
    EXPECT_EQ(controller->layers[1].name, "Layer 1");
    EXPECT_EQ(controller->layers[1].defaultState, "Breathe") << "the first state when none is named";
    EXPECT_EQ(controller->layers[1].weight, 1);
}

// Each document is well-formed JSON with a single fault, so the error it gives can only be about
// that fault. The expected text holds the path of keys and indexes down to the faulty value, such
// as layers[0].states[1].name for the second of two states called "Idle".
TEST_F(AnimatorControllerTest, AWrongFileSaysWhereItIsWrong) {
    // The inside of a layer object without its braces, so that a case can put further keys such as
    // "transitions" after it.
    const std::string state = R"("states": [{"name": "Idle"}])";
    struct Case {
        std::string document;
        std::string error;
    };
    // The cases go from the whole document down through parameters, layers, states, transitions,
    // events, behaviours and curves. A new rule in the parser needs a row here that breaks it and
    // nothing else.
    const std::vector<Case> cases = {
        {"[]", "animators/T.json: expected an object, found a list"},
        {R"({"layers": []})", "animators/T.json: layers: a controller needs at least one layer"},
        {R"({"layers": [{)" + state + R"(}], "name": "T"})", "animators/T.json: name: unknown key"},
        {R"({"parameters": [{"name": "Aim", "type": "int"}], "layers": [{)" + state + "}]}",
         "parameters[0].type: unknown type \"int\""},
        {R"({"parameters": [{"name": "Aim", "type": "bool"}, {"name": "Aim", "type": "float"}], "layers": [{)" + state +
             "}]}",
         "parameters[1].name: a second parameter \"Aim\""},
        {R"({"parameters": [{"type": "bool"}], "layers": [{)" + state + "}]}", "parameters[0]: missing \"name\""},
        {R"({"parameters": [{"name": "Aim", "type": "bool", "default": 1}], "layers": [{)" + state + "}]}",
         "parameters[0].default: expected true or false, found a number"},
        {R"({"layers": [{"states": []}]})", "layers[0].states: a layer needs at least one state"},
        {R"({"layers": [{"states": [{"name": "Idle", "length": 0}]}]})",
         "layers[0].states[0].length: expected a length above 0 seconds"},
        {R"({"layers": [{"states": [{"name": "Idle"}, {"name": "Idle"}]}]})",
         "layers[0].states[1].name: a second state \"Idle\""},
        {R"({"layers": [{"states": [{"name": "Any"}]}]})", "layers[0].states[0].name: \"Any\" stands for every state"},
        {R"({"layers": [{"defaultState": "Run", )" + state + "}]}", "layers[0].defaultState: no state \"Run\""},
        {R"({"layers": [{)" + state + R"(, "transitions": [{"from": "Idle", "to": "Run"}]}]})",
         "layers[0].transitions[0].to: no state \"Run\" in this layer"},
        {R"({"layers": [{)" + state + R"(, "transitions": [{"from": "Idle", "to": "Idle", "exitTime": "end"}]}]})",
         "layers[0].transitions[0].exitTime: expected a number, found a string"},
        {R"({"layers": [{)" + state +
             R"(, "transitions": [{"from": "Any", "to": "Idle", "conditions": [{"parameter": "Aim", "mode": "if"}]}]}]})",
         "layers[0].transitions[0].conditions[0].parameter: no parameter \"Aim\""},
        {R"({"parameters": [{"name": "Aim", "type": "bool"}], "layers": [{)" + state +
             R"(, "transitions": [{"from": "Any", "to": "Idle", "conditions": [{"parameter": "Aim", "mode": "greater"}]}]}]})",
         "conditions[0].mode: \"greater\" does not fit the bool or trigger parameter \"Aim\" (if or ifNot)"},
        {R"({"layers": [{"states": [{"name": "Idle", "events": [{"time": -0.5, "function": "F"}]}]}]})",
         "layers[0].states[0].events[0].time: expected a normalised time of 0 or more"},
        {R"({"layers": [{"states": [{"name": "Idle", "events": [{"time": 0.5}]}]}]})",
         "layers[0].states[0].events[0]: missing \"function\""},
        {R"({"layers": [{"states": [{"name": "Idle", "behaviours": ["Chime"]}]}]})",
         "layers[0].states[0].behaviours[0]: expected {\"TypeName\": {fields}}"},
        {R"({"layers": [{"states": [{"name": "Idle", "curves": [{"property": "scale", "keys": [[0, 1]]}]}]}]})",
         "layers[0].states[0].curves[0].property: unknown property \"scale\""},
        {R"({"layers": [{"states": [{"name": "Idle", "curves": [{"property": "localPosition", "keys": [[0, 1, 2, 3], [1, 2]]}]}]}]})",
         "layers[0].states[0].curves[0].keys[1]: expected [time, 3 values]"},
        {R"({"layers": [{"states": [{"name": "Idle", "curves": [{"property": "Camera.fieldOfView", "keys": [[1, 60], [0, 40]]}]}]}]})",
         "layers[0].states[0].curves[0].keys[1]: keys must be in time order"},
        {R"({"layers": [{"states": [{"name": "Idle", "curves": [{"property": "localPosition", "keys": []}]}]}]})",
         "layers[0].states[0].curves[0].keys: a curve needs at least one key"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The text has to be valid JSON, since nlohmann's parse throws on a syntax error before
        // Parse is reached. Torn text is covered by the content test below.
        EXPECT_FALSE(AnimatorController::Parse("T", "animators/T.json", nlohmann::json::parse(c.document), error))
            << c.document;
        // Looks for a part of the message, which lets most rows leave out the file path; the next
        // check asks for that path at the very start of each message.
        EXPECT_NE(error.find(c.error), std::string::npos) << "expected \"" << c.error << "\", got \"" << error << "\"";
        EXPECT_EQ(error.rfind("animators/T.json: ", 0), 0u) << error;
    }
}

// Find turns a name into animators/<name>.json within the content folder. Besides the faults that
// Parse reports, it has to report a behaviour that is not registered, a behaviour field of the
// wrong type, text that is not JSON, a file that is not there and a name that would climb out of
// its folder.
TEST_F(AnimatorControllerTest, ContentReadsAControllerOnceAndChecksItsBehaviours) {
    content.Write("animators/Rifle.json", kGood);
    // "Echo" is never registered here, unlike "Chime".
    content.Write("animators/Stranger.json", R"({"layers": [{"states": [{"name": "Idle", "behaviours": [{"Echo": {}}]}]}]})");
    content.Write("animators/Off key.json",
                  R"({"layers": [{"states": [{"name": "Idle", "behaviours": [{"Chime": {"pitch": "high"}}]}]}]})");
    content.Write("animators/Torn.json", R"({"layers": [)");
    struct Case {
        std::string name;
        std::string error;  // empty when it loads
    };
    const std::vector<Case> cases = {
        {"Rifle", ""},
        {"Stranger", "animators/Stranger.json: layers[0].states[0].behaviours[0]: unknown state behaviour \"Echo\""},
        {"Off key", "animators/Off key.json: layers[0].states[0].behaviours[0]: Chime: pitch: expected a number"},
        {"Torn", "animators/Torn.json: not valid JSON"},
        {"Missing", "animators/Missing.json: cannot open"},
        {"../Rifle", "\"animators/../Rifle.json\" is not a content path"},
    };
    for (const Case& c : cases) {
        std::string error;
        const AnimatorController* found = AnimatorController::Find(c.name, world.content(), error);
        // A controller comes back exactly when no error is expected: null goes with an error, a
        // pointer with none.
        EXPECT_EQ(found != nullptr, c.error.empty()) << c.name << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "expected \"" << c.error << "\", got \"" << error << "\"";
    }
    std::string error;
    // Compares addresses, not contents: a second Find must hand out the controller already read,
    // so that animators naming it share one.
    EXPECT_EQ(AnimatorController::Find("Rifle", world.content(), error),
              AnimatorController::Find("Rifle", world.content(), error));
}

// The field in JSON holds just the controller's name, and reading the template resolves it. The
// second half shows the same lookup failing while a scene loads.
TEST_F(AnimatorControllerTest, AnAnimatorFieldNamesItsController) {
    content.Write("animators/Rifle.json", kGood);
    content.Write("animators/Broken.json", R"({"layers": [{"states": [{"name": "Idle", "length": -1}]}]})");
    content.Write("templates/Arms.json", R"({"name": "Arms", "components": [{"Animator": {"controller": "Rifle", "speed": 2}}]})");
    std::string error;
    const engine::Template* arms = world.content().FindTemplate("Arms", error);
    ASSERT_TRUE(arms) << error;
    engine::GameObject* made = engine::Instantiate(*arms);
    ASSERT_TRUE(made);
    const engine::Animator* animator = made->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->controller);
    // The same address as Find gives, so making an object from a template does not copy the
    // controller.
    EXPECT_EQ(animator->controller.Get(), AnimatorController::Find("Rifle", world.content(), error));
    EXPECT_EQ(animator->speed, 2);
    // No frame has been stepped yet, so the state and the parameter defaults must be readable
    // right after the object is made.
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_TRUE(animator->GetBool("Aim")) << "parameters start at their defaults";

    // The controller named here has a state of length -1, which breaks the rule that a length is
    // above 0.
    content.Write("scenes/Range.json", R"({"objects": [{"name": "Arms", "components": [{"Animator": {"controller": "Broken"}}]}]})");
    const auto operation = engine::SceneManager::LoadSceneAsync("Range");
    // The load is asynchronous; this frame lets it finish, and only then are the failed flag and
    // the error looked at.
    Step();
    EXPECT_TRUE(operation->failed);
    // The message has to name both files, the scene that asked for the controller and the
    // controller that is wrong, or the reader could not get from one to the other.
    EXPECT_NE(operation->error.find("scenes/Range.json"), std::string::npos) << operation->error;
    EXPECT_NE(operation->error.find("animators/Broken.json: layers[0].states[0].length: expected a length above 0"),
              std::string::npos)
        << operation->error;
}

}  // namespace
}  // namespace enginetest
