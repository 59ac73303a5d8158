/*
 * Checks that JSON descriptions of templates and scenes become objects with the right fields,
 * references and hierarchy, and that faulty ones build nothing and name the file and the place.
 * Tests write their files through a content fixture, then instantiate a template at once or load a
 * scene and run the frame that brings it up. Results are read from the live objects, the
 * operation's error, the captured log and the journal that probe components write to. Further
 * tests cover the limits on nesting depth and object count, the project's tags and layers, and
 * which names are accepted.
 */
#include <string>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "FieldHolder.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "support/engine/ContentFixture.h"
#include "support/engine/VectorExpect.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kProject = R"({"tags": ["Enemy"], "layers": ["Targets"]})";

// A holder with a field of every kind, references into its own hierarchy.
constexpr const char* kHolder = R"({"name": "Holder", "tag": "Enemy", "layer": "Targets",
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"FieldHolder": {"armed": true, "count": -7, "speed": 2.5, "title": "Range 1",
    "offset": [1, -2, 0.5], "size": [3, 4], "tint": [0.5, 0.25, 1], "alertness": "Wary",
    "target": "Body", "partner": "Body/Eye", "targets": ["", "Body/Eye"], "scores": [3, 1, 2],
    "route": [{"at": [1, 0, 0], "pause": 0.5}, {"at": [0, 0, 2]}], "spawn": "Spark"}}],
  "children": [{"name": "Body", "children": [{"name": "Eye", "components": [{"Probe": {"label": "eye"}}]}]}]})";

// Writes the project file and two templates before each test body. The holder's "spawn" names
// Spark, and a reference to a template without a file fails the build, so Spark.json has to be
// there whenever the holder is built.
class ContentLoadingTest : public EngineTest {
protected:
    ContentLoadingTest() {
        content.Write("project.json", kProject);
        content.Write("templates/Holder.json", kHolder);
        content.Write("templates/Spark.json", R"({"name": "Spark"})");
    }

    // Returns null in two different cases: the template cannot be found or read, which also fails
    // the test here, or it is found but cannot be built, which is left to the caller to judge.
    GameObject* InstantiateTemplate(const std::string& name) {
        std::string error;
        const engine::Template* found = world.content().FindTemplate(name, error);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_NE(found, nullptr) << error;
        return found ? engine::Instantiate(*found) : nullptr;
    }

    // Loads content/scenes/<name>.json (written from `text`) and runs the frame that activates it.
    std::shared_ptr<engine::SceneOperation> LoadScene(const std::string& name, const std::string& text) {
        content.Write("scenes/" + name + ".json", text);
        // The load starts here, but its outcome is read after the step. The operation is returned
        // even when the load failed, so callers check failed and error before they look for
        // objects.
        auto operation = engine::SceneManager::LoadSceneAsync(name);
        Step();
        return operation;
    }

    ContentFixture content;
};

// `levels` objects named L0, L1, ..., each the only child of the one before; `innermost` (a
// description) is the last one's child when given.
std::string NestedObjects(int levels, const std::string& innermost = "") {
    std::string text;
    // Opens all the objects one after another; the second loop closes them. Two levels give L0
    // with L1 in its children, and innermost lands in L1's list. Plain loops keep this free of
    // deep recursion at 10,000 levels.
    for (int i = 0; i < levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    text += innermost;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

std::string NestedPath(int levels) {
    std::string path;
    for (int i = 0; i < levels; ++i) path += (i ? "/L" : "L") + std::to_string(i);
    return path;
}

TEST_F(ContentLoadingTest, ATemplateSetsEveryKindOfField) {
    GameObject* holder = InstantiateTemplate("Holder");
    ASSERT_NE(holder, nullptr);
    const FieldHolder& fields = *holder->GetComponent<FieldHolder>();
    GameObject* body = &holder->transform().Find("Body")->gameObject();
    GameObject* eye = &holder->transform().Find("Body/Eye")->gameObject();

    EXPECT_EQ(holder->name(), "Holder");
    EXPECT_EQ(holder->tag(), "Enemy");
    EXPECT_EQ(holder->layer(), "Targets");
    ExpectNearVector(holder->transform().localPosition(), {1, 2, 3}, 1e-5f);
    ExpectNearVector(holder->transform().localEulerAngles(), {0, 90, 0}, 1e-5f);
    ExpectNearVector(holder->transform().localScale(), {2, 2, 2}, 1e-5f);
    EXPECT_TRUE(fields.armed);
    EXPECT_EQ(fields.count, -7);
    EXPECT_EQ(fields.speed, 2.5f);
    EXPECT_EQ(fields.title, "Range 1");
    EXPECT_EQ(fields.offset, (Vector3{1, -2, 0.5f}));
    EXPECT_EQ(fields.size, (engine::Vector2{3, 4}));
    // The JSON gives three numbers for the tint; the alpha left out becomes 1.
    EXPECT_EQ(fields.tint, (engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(fields.alertness, Alertness::Wary);
    // Paths are resolved from the holder, so "Body" is its own child, and a reference to a
    // component finds the Probe on the object at the path.
    EXPECT_EQ(fields.target.Get(), body);
    EXPECT_EQ(fields.partner.Get(), eye->GetComponent<Probe>());
    ASSERT_EQ(fields.targets.size(), 2u);
    EXPECT_EQ(fields.targets[0].Get(), holder);
    EXPECT_EQ(fields.targets[1].Get(), eye);
    EXPECT_EQ(fields.scores, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(fields.route.size(), 2u);
    EXPECT_EQ(fields.route[0].at, (Vector3{1, 0, 0}));
    EXPECT_EQ(fields.route[0].pause, 0.5f);
    EXPECT_EQ(fields.route[1].at, (Vector3{0, 0, 2}));
    // The second stop names no pause, so the record keeps its default of 0.
    EXPECT_EQ(fields.route[1].pause, 0.0f);
    ASSERT_TRUE(fields.spawn);
    EXPECT_EQ(fields.spawn.Get()->name(), "Spark");
    // The entries carry the probe's label, "eye", and not its object's name, "Eye", so the label
    // was set before Awake ran.
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"eye.Awake", "eye.OnEnable"}));
}

TEST_F(ContentLoadingTest, EachInstanceReferencesItsOwnObjects) {
    GameObject* first = InstantiateTemplate("Holder");
    GameObject* second = InstantiateTemplate("Holder");
    ASSERT_TRUE(first && second);
    // Both instances come from the same template, so a target bound to the other instance's body
    // would show up as a wrong parent.
    EXPECT_EQ(first->GetComponent<FieldHolder>()->target->transform().parent(), &first->transform());
    EXPECT_EQ(second->GetComponent<FieldHolder>()->target->transform().parent(), &second->transform());
    std::string error;
    EXPECT_EQ(world.content().FindTemplate("Holder", error), world.content().FindTemplate("Holder", error))
        << "a template file is read once";
}

TEST_F(ContentLoadingTest, ASceneInstanceChangesItsTemplateThroughOverrides) {
    // A key reads PATH:Component.field, the path starting at the instance's root; with nothing
    // before the colon it is the root itself. Values that are references start from the scene
    // instead, and "Marker" comes later in the list than the holder, so a reference can name an
    // object described after it.
    const auto operation = LoadScene("Range", R"({"objects": [
      {"template": "Holder", "name": "Holder 2", "position": [0, 0, 9],
       "overrides": {":FieldHolder.count": 12, "Body/Eye:Probe.label": "watcher", "Body:GameObject.active": false,
                     ":FieldHolder.target": "Marker", ":FieldHolder.targets": ["Marker", "Marker/Flag", "Holder 2"]},
       "children": [{"name": "Extra"}]},
      {"name": "Marker", "children": [{"name": "Flag"}]}
    ]})");
    ASSERT_FALSE(operation->failed) << operation->error;
    GameObject* holder = GameObject::Find("Holder 2");
    ASSERT_NE(holder, nullptr);
    const FieldHolder& fields = *holder->GetComponent<FieldHolder>();
    GameObject* marker = GameObject::Find("Marker");

    ExpectNearVector(holder->transform().localPosition(), {0, 0, 9}, 1e-5f);
    // The instance gives a position but no rotation, so the template's 90 degrees remain.
    ExpectNearVector(holder->transform().localEulerAngles(), {0, 90, 0}, 1e-5f);
    EXPECT_EQ(fields.count, 12);
    EXPECT_EQ(fields.title, "Range 1");
    EXPECT_EQ(fields.target.Get(), marker) << "an override's reference is a path of the scene";
    ASSERT_EQ(fields.targets.size(), 3u);
    EXPECT_EQ(fields.targets[0].Get(), marker);
    EXPECT_EQ(fields.targets[1].Get(), GameObject::Find("Marker/Flag"));
    EXPECT_EQ(fields.targets[2].Get(), holder);
    // The template bound the partner to the probe on Body/Eye; reading the new label through it
    // shows that the override reached that same probe.
    EXPECT_EQ(fields.partner->label, "watcher");
    // GameObject.active is set with the same form of key as a component's field, though it belongs
    // to the object itself.
    EXPECT_FALSE(holder->transform().Find("Body")->gameObject().activeSelf());
    ASSERT_EQ(holder->transform().childCount(), 2u);
    // The template's own child, Body, comes first and the instance's children follow.
    EXPECT_EQ(holder->transform().GetChild(1)->gameObject().name(), "Extra");
    EXPECT_TRUE(Journal::Take().empty()) << "the eye is under an inactive body";
}

TEST_F(ContentLoadingTest, AnInstanceAddsComponentsToItsRootAndChildrenUnderAPathOfItsTemplate) {
    // Entries in "components" go on the instance's root; "childrenAt" maps a path inside the
    // template to a list of children to put there.
    const auto operation = LoadScene("Range", R"({"objects": [
      {"template": "Holder", "name": "Holder 2", "components": [{"Probe": {"label": "added"}}],
       "childrenAt": {"Body": [{"name": "Extra"}], "": [{"name": "Beside"}]}}
    ]})");
    ASSERT_FALSE(operation->failed) << operation->error;
    GameObject* holder = GameObject::Find("Holder 2");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(holder->GetComponent<Probe>()->label, "added");
    EXPECT_EQ(holder->components().back()->type().name, "Probe") << "added after the template's own";
    const engine::Transform& body = *holder->transform().Find("Body");
    EXPECT_EQ(body.GetChild(body.childCount() - 1)->gameObject().name(), "Extra");
    EXPECT_EQ(holder->transform().GetChild(holder->transform().childCount() - 1)->gameObject().name(), "Beside");
}

TEST_F(ContentLoadingTest, AnOverrideCanClearAReference) {
    // Null clears a single reference, and an empty list replaces the template's two targets
    // instead of adding to them.
    const auto operation = LoadScene("Range", R"({"objects": [
      {"template": "Holder", "overrides": {":FieldHolder.target": null, ":FieldHolder.targets": []}}
    ]})");
    ASSERT_FALSE(operation->failed) << operation->error;
    const FieldHolder& fields = *GameObject::Find("Holder")->GetComponent<FieldHolder>();
    EXPECT_FALSE(fields.target);
    EXPECT_TRUE(fields.targets.empty());
    EXPECT_TRUE(fields.partner) << "untouched references stay bound";
}

TEST_F(ContentLoadingTest, ATemplateBuiltOnAnotherReferencesFromItsOwnRoot) {
    // Inside a template an override's reference is a path from that template's root, unlike in a
    // scene. So "Badge", which this template adds, and "Body/Eye", which comes from Holder, are
    // found alike.
    content.Write("templates/BigHolder.json", R"({"template": "Holder", "name": "Big",
      "overrides": {":FieldHolder.target": "Body/Eye", ":FieldHolder.targets": ["Badge"]},
      "children": [{"name": "Badge"}]})");
    GameObject* big = InstantiateTemplate("BigHolder");
    ASSERT_NE(big, nullptr);
    const FieldHolder& fields = *big->GetComponent<FieldHolder>();
    EXPECT_EQ(fields.target.Get(), &big->transform().Find("Body/Eye")->gameObject());
    ASSERT_EQ(fields.targets.size(), 1u);
    EXPECT_EQ(fields.targets[0].Get(), &big->transform().Find("Badge")->gameObject());
    EXPECT_EQ(fields.partner.Get(), big->transform().Find("Body/Eye")->gameObject().GetComponent<Probe>());
}

TEST_F(ContentLoadingTest, EnumsTakeANameOrTheNumberOfAValue) {
    // Numbers stand for the enum's values: 2 is Alarmed. One outside the enum, such as 7, is
    // refused, as the table of bad content shows.
    content.Write("templates/Numbered.json", R"({"name": "N", "components": [{"FieldHolder": {"alertness": 2}}]})");
    GameObject* numbered = InstantiateTemplate("Numbered");
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->GetComponent<FieldHolder>()->alertness, Alertness::Alarmed);
}

TEST_F(ContentLoadingTest, ABrokenTemplateInstantiatesNothingAndSaysWhy) {
    // The JSON is valid and the template is found; the fault, a word for a number, comes out when
    // the child is built.
    content.Write("templates/Broken.json",
                  R"({"name": "B", "children": [{"name": "C", "components": [{"FieldHolder": {"speed": "fast"}}]}]})");
    const std::size_t before = world.objectCount();
    EXPECT_EQ(InstantiateTemplate("Broken"), nullptr);
    // The faulty component sits on a child of B, so an unchanged count shows that no half-built
    // tree is left behind.
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_TRUE(traces.Contains("log", "cannot instantiate template: templates/Broken.json"));
    EXPECT_TRUE(traces.Contains("log", "FieldHolder.speed: expected a number, found a string"));
}

// Every fault names its file and its place, builds nothing and crashes nothing.
TEST_F(ContentLoadingTest, BadContentFailsTheLoadWithTheFileAndThePlace) {
    // A template that contains an instance of itself has no end; the depth limit is what stops it.
    content.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    content.Write("templates/Garbled.json", R"({"name": )");
    content.Write("templates/Plain.json", R"({"name": "Plain", "components": [{"Probe": {}}]})");
    content.Write("templates/Listed.json", R"([{"name": "Plain"}])");
    content.Write("templates/Chain.json", NestedObjects(32));
    struct Case {
        const char* name;
        std::vector<std::string> fragments;
    };
    // Puts a valid object first, so the one under test is objects[1] in the messages, and the
    // count of objects later shows that Good was not left behind.
    auto object = [](std::string inner) { return R"({"objects": [{"name": "Good"}, )" + inner + "]}"; };
    auto holder = [&](std::string fields) {
        return object(R"({"name": "A", "components": [{"FieldHolder": {)" + fields + "}}]}");
    };
    // Each entry is a label, the fragments that must all occur in the error, and the scene text.
    // Two integers probe the range: 4294967296 is 2^32, too large for a 32-bit int, and
    // 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit one as well. For depth, L0 is level
    // 1 and L63 is level 64, so its child is the 65th. With Chain, 32 levels, the instance and the
    // template's 32 make 65.
    const std::vector<std::pair<Case, std::string>> cases = {
        {{"malformed JSON", {"scenes/Bad.json: not valid JSON", "line 1"}}, R"({"objects": [{"name": "A",})"},
        {{"not a scene", {"scenes/Bad.json: a scene is an object with a list of \"objects\""}}, "[1, 2]"},
        {{"loadable more than once, not a flag", {"scenes/Bad.json: loadableMoreThanOnce: expected true or false"}},
         R"({"objects": [], "loadableMoreThanOnce": 1})"},
        {{"object not an object", {"scenes/Bad.json: objects[1]: an object description must be a JSON object"}},
         object("3")},
        {{"children not a list", {"objects[1].children: must be a list"}},
         object(R"({"name": "A", "children": {"name": "B"}})")},
        {{"components not a list", {"objects[1].(A).components must be a list"}},
         object(R"({"name": "A", "components": {"Probe": {}}})")},
        {{"template not an object", {"templates/Listed.json: a template is one object description"}},
         object(R"({"template": "Listed"})")},
        {{"unknown key", {"scenes/Bad.json: objects[1]", "colour: unknown key"}},
         object(R"({"name": "A", "colour": 1})")},
        {{"no name", {"objects[1]", "every object needs a name"}}, object(R"({"position": [0, 0, 0]})")},
        {{"name with a slash", {"objects[1]", "without \"/\""}}, object(R"({"name": "a/b"})")},
        {{"unknown component", {"scenes/Bad.json: objects[1].(A).components[0]", "unknown component \"Nope\""}},
         object(R"({"name": "A", "components": [{"Nope": {}}]})")},
        {{"component without fields", {"components[0]", "a component is {\"TypeName\": {fields}}"}},
         object(R"({"name": "A", "components": [{"type": "Probe"}]})")},
        {{"transform as a component", {"components[0]", "\"Transform\""}},
         object(R"({"name": "A", "components": [{"Transform": {}}]})")},
        {{"unknown field", {"components[0].FieldHolder.colour: unknown field"}}, holder(R"("colour": 1)")},
        {{"inspect-only field", {"FieldHolder.offset.x: unknown field"}}, holder(R"("offset.x": 1)")},
        {{"string for an integer", {"FieldHolder.count: expected an integer, found a string"}},
         holder(R"("count": "three")")},
        {{"fraction for an integer", {"FieldHolder.count: expected an integer, found a number"}},
         holder(R"("count": 2.5)")},
        {{"integer too large", {"FieldHolder.count: integer out of range"}}, holder(R"("count": 4294967296)")},
        {{"integer far too large", {"FieldHolder.count: integer out of range"}},
         holder(R"("count": 18446744073709551615)")},
        {{"number for a flag", {"FieldHolder.armed: expected true or false, found a number"}},
         holder(R"("armed": 1)")},
        {{"short vector", {"FieldHolder.offset: expected a list of 3 numbers"}}, holder(R"("offset": [1, 2])")},
        {{"word in a vector", {"FieldHolder.offset: expected a number at [1], found a string"}},
         holder(R"("offset": [1, "x", 2])")},
        {{"long colour", {"FieldHolder.tint: expected a list of 3 to 4 numbers"}},
         holder(R"("tint": [1, 1, 1, 1, 1])")},
        {{"unknown enum name", {"FieldHolder.alertness: unknown value \"Sleepy\""}},
         holder(R"("alertness": "Sleepy")")},
        {{"enum number out of range", {"FieldHolder.alertness", "out of range"}}, holder(R"("alertness": 7)")},
        {{"negative enum number", {"FieldHolder.alertness", "out of range"}}, holder(R"("alertness": -1)")},
        {{"bad list element", {"FieldHolder.scores: [1]: expected an integer"}}, holder(R"("scores": [1, "x"])")},
        {{"unknown record field", {"FieldHolder.route: [0]: unknown field \"wait\""}},
         holder(R"("route": [{"wait": 1}])")},
        {{"dangling reference", {"scenes/Bad.json: objects[1]", "target: no object at \"Nowhere\""}},
         holder(R"("target": "Nowhere")")},
        {{"dangling reference below a root", {"no object at \"Good/Nothing\""}},
         holder(R"("target": "Good/Nothing")")},
        {{"reference to a missing component", {"partner: \"Good\": the object has no Probe"}},
         holder(R"("partner": "Good")")},
        {{"number for a reference", {"FieldHolder.target: expected an object path or null"}},
         holder(R"("target": 5)")},
        {{"unsafe template reference", {"FieldHolder.spawn: \"../../secret\" is not a template name"}},
         holder(R"("spawn": "../../secret")")},
        {{"missing template reference", {"FieldHolder.spawn: templates/Gone.json: cannot open"}},
         holder(R"("spawn": "Gone")")},
        {{"unknown tag", {"objects[1].(A).tag: not a tag of project.json"}},
         object(R"({"name": "A", "tag": "Boss"})")},
        {{"unknown layer", {"objects[1].(A).layer: not a layer of project.json"}},
         object(R"({"name": "A", "layer": "Water"})")},
        {{"missing template", {"objects[1].template: templates/Gone.json: cannot open"}},
         object(R"({"template": "Gone"})")},
        {{"unsafe template", {"objects[1].template: \"../Bad\" is not a template name"}},
         object(R"({"template": "../Bad"})")},
        {{"template that nests itself", {"(templates/Loop.json)", "nest more than 64 levels deep"}},
         object(R"({"template": "Loop"})")},
        {{"children 65 deep", {"scenes/Bad.json: objects[1]", "(L63).children[0]: children and templates nest more"}},
         object(NestedObjects(65))},
        {{"children 10,000 deep", {"scenes/Bad.json: objects[1]", "nest more than 64 levels deep"}},
         object(NestedObjects(10000))},
        {{"children and a template 65 deep", {"(L31).children[0]", "(templates/Chain.json)", "nest more than 64"}},
         object(NestedObjects(32, R"({"template": "Chain"})"))},
        {{"garbled template", {"templates/Garbled.json: not valid JSON"}}, object(R"({"template": "Garbled"})")},
        {{"override of a missing object", {"\"Nope:Probe.label\": no object at Nope"}},
         object(R"({"template": "Plain", "overrides": {"Nope:Probe.label": "x"}})")},
        {{"override of a missing component", {"\":FieldHolder.count\": no FieldHolder on that object"}},
         object(R"({"template": "Plain", "overrides": {":FieldHolder.count": 1}})")},
        {{"override without a component", {"\"label\" is not PATH:Component.field"}},
         object(R"({"template": "Plain", "overrides": {"label": 1}})")},
        {{"children under a missing object", {"(Plain).childrenAt: no object at \"Nope\""}},
         object(R"({"template": "Plain", "childrenAt": {"Nope": [{"name": "X"}]}})")},
        {{"children under a path given as a list", {"childrenAt: expected an object of PATH: [children]"}},
         object(R"({"template": "Plain", "childrenAt": [{"name": "X"}]})")},
        {{"unknown component added to an instance", {"unknown component \"Nothing\""}},
         object(R"({"template": "Plain", "components": [{"Nothing": {}}]})")},
        {{"bad child deep down", {"children[0]", "(C).children[0]", "FieldHolder.count"}},
         object(R"({"name": "A", "children": [{"name": "C", "children": [{"name": "D",
                   "components": [{"FieldHolder": {"count": true}}]}]}]})")},
    };
    for (const auto& [c, text] : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged by an earlier case could satisfy the log check below.
        traces.Clear();
        // Each case writes the same scene file anew, which is why the expected messages can name
        // scenes/Bad.json.
        const auto operation = LoadScene("Bad", text);
        // A failed load is also a finished one, so code that waits for isDone does not wait for
        // ever.
        EXPECT_TRUE(operation->isDone);
        EXPECT_TRUE(operation->failed);
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(operation->error.find(fragment), std::string::npos) << operation->error;
        EXPECT_TRUE(traces.Contains("log", "scene \"Bad\" could not be loaded: " + operation->error));
        EXPECT_EQ(world.objectCount(), 0u);
        EXPECT_TRUE(world.scenes().empty());
        // An entry here would mean that a probe awoke in a scene that then failed.
        EXPECT_TRUE(Journal::Take().empty());
        world.Shutdown();  // so that a scene that loaded by mistake does not spoil the next case
    }
}

TEST_F(ContentLoadingTest, ChildrenAndTemplatesNestUpTo64LevelsTogether) {
    // An instance is a level of its own, above its template's root.
    content.Write("templates/Chain.json", NestedObjects(31));
    // Both trees reach the limit exactly: 64 plain levels, and 32 levels plus one for the instance
    // plus the template's 31.
    const auto operation = LoadScene("Deep", R"({"objects": [)" + NestedObjects(64) + ", " +
                                                 NestedObjects(32, R"({"template": "Chain", "name": "Linked"})") + "]}");
    ASSERT_FALSE(operation->failed) << operation->error;
    EXPECT_NE(GameObject::Find(NestedPath(64)), nullptr);
    // The instance takes the place of the template's root, so "Linked" stands for L0, and the cut
    // of three characters drops "L0/", leaving L1 to L30. Both trees have a root named L0, so Find
    // has to look past the first one to get here.
    EXPECT_NE(GameObject::Find(NestedPath(32) + "/Linked/" + NestedPath(31).substr(3)), nullptr);
}

// Templates T0 to T27, each instancing the next twice: 2^28 objects, well inside the depth limit.
void WriteMultiplyingTemplates(const ContentFixture& content) {
    // T0 to T27 are 28 templates at two levels each, the instance and the template's root, so 56
    // of the 64 levels are used and the number of objects is what goes over.
    constexpr int kLast = 27;
    for (int i = 0; i < kLast; ++i) {
        const std::string next = R"({"template": "T)" + std::to_string(i + 1) + R"("})";
        content.Write("templates/T" + std::to_string(i) + ".json",
                      R"({"name": "T)" + std::to_string(i) + R"(", "children": [)" + next + ", " + next + "]}");
    }
    content.Write("templates/T" + std::to_string(kLast) + ".json", R"({"name": "Leaf"})");
}

TEST_F(ContentLoadingTest, TemplatesThatMultiplyFailTheBuildNamingTheFile) {
    WriteMultiplyingTemplates(content);
    // Built from the engine's constant, so the expected text follows when the limit changes.
    const std::string limit = "more than " + std::to_string(engine::ObjectBuilder::kMaxObjectsPerBuild) + " objects";
    const auto operation = LoadScene("Swarm", R"({"objects": [{"name": "Good"}, {"template": "T0"}]})");
    EXPECT_TRUE(operation->failed);
    EXPECT_TRUE(operation->error.starts_with("scenes/Swarm.json: objects[1]")) << operation->error;
    EXPECT_NE(operation->error.find(limit), std::string::npos) << operation->error;
    EXPECT_EQ(world.objectCount(), 0u);

    // The same limit holds when a template is instantiated directly, and then the log names the
    // template file instead of a scene.
    EXPECT_EQ(InstantiateTemplate("T0"), nullptr);
    EXPECT_TRUE(traces.Contains("log", "cannot instantiate template: templates/T0.json: "));
    EXPECT_TRUE(traces.Contains("log", limit));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ContentLoadingTest, AsManyObjectsAsTheLimitStillBuild) {
    // One grid of 99 rows of 1 + 100 objects: the limit exactly.
    static_assert(engine::ObjectBuilder::kMaxObjectsPerBuild == 1 + 99 * 101);
    std::string cells;
    for (int i = 0; i < 100; ++i) cells += std::string(i ? ", " : "") + R"({"name": "Cell"})";
    content.Write("templates/Row.json", R"({"name": "Row", "children": [)" + cells + "]}");
    std::string rows;
    for (int i = 0; i < 99; ++i) rows += std::string(i ? ", " : "") + R"({"template": "Row"})";
    const auto operation = LoadScene("Grid", R"({"objects": [{"name": "Grid", "children": [)" + rows + "]}]}");
    ASSERT_FALSE(operation->failed) << operation->error;
    // 1 grid + 99 rows * (1 row + 100 cells) = 10,000 objects, with the grid described in the
    // scene itself counted too.
    EXPECT_EQ(world.objectCount(), engine::ObjectBuilder::kMaxObjectsPerBuild);
}

TEST_F(ContentLoadingTest, ProjectTagsAndLayersComeFromTheProjectFile) {
    // A takes its tag and layer from the project file and B uses built-in ones, so the load shows
    // that the project's names add to the built-in names and do not replace them.
    const auto operation = LoadScene("Tagged", R"({"objects": [{"name": "A", "tag": "Enemy", "layer": "Targets"},
      {"name": "B", "tag": "MainCamera", "layer": "UI"}]})");
    ASSERT_FALSE(operation->failed) << operation->error;
    EXPECT_TRUE(world.content().IsTag("Untagged"));
    EXPECT_TRUE(world.content().IsLayer("Default"));
    // Tags and layers are separate sets: Targets is a layer and Enemy is a tag, and neither counts
    // as the other.
    EXPECT_FALSE(world.content().IsTag("Targets"));
    EXPECT_FALSE(world.content().IsLayer("Enemy"));
}

TEST_F(ContentLoadingTest, ABrokenProjectFileLeavesTheBuiltInTagsAndLayers) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"garbled", R"({"tags": [)", "project settings: project.json: not valid JSON"},
        {"not an object", R"(["Enemy"])", "project.json"},
        {"tags not a list", R"({"tags": "Enemy"})", "project.json: \"tags\" must be a list of names"},
        {"a tag not a name", R"({"tags": ["Enemy", 3]})", "project.json: an entry of \"tags\" is not a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        traces.Clear();
        content.Write("project.json", c.text);
        // A new library for each case, as it has to see the project file just written; the world's
        // own library is not involved.
        engine::ContentLibrary library;
        EXPECT_TRUE(library.IsTag("MainCamera"));
        EXPECT_TRUE(library.IsLayer("UI"));
        // Targets is in the fixture's project file, which this case has overwritten, so it must be
        // unknown.
        EXPECT_FALSE(library.IsLayer("Targets"));
        EXPECT_TRUE(traces.Contains("log", c.message));
    }
}

TEST_F(ContentLoadingTest, OnlyNamesThatStayInsideTheirFolderAreSafe) {
    // Subfolders, spaces and dashes are accepted. Refused are an empty name, empty parts as in
    // "a//b" and "a/", parts made of dots, a leading slash and a backslash.
    const std::pair<const char*, bool> cases[] = {
        {"Menu", true},        {"Config/Rival", true}, {"Level - 1", true}, {"", false},
        {"../x", false},       {"a/../b", false},      {"/etc/passwd", false}, {"a//b", false},
        {"a/", false},         {".", false},           {"a\\b", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(engine::ContentLibrary::IsSafeName(name), safe) << name;
    // The length is given because a plain literal would end at the null character and test just
    // "a".
    EXPECT_FALSE(engine::ContentLibrary::IsSafeName(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace enginetest
