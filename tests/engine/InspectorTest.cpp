/*
 * Exercises reading and writing live values by name, in two forms. Inspector keeps a shared table
 * of name patterns, each with a getter and perhaps a setter; empty brackets in a pattern stand for
 * an index that is passed to the handlers. Component fields are instead found through their type's
 * description and applied to a given instance. In both forms a getter yields an optional value and
 * a setter answers with error text.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EngineTest.h"
#include "FieldHolder.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/inspect/Inspector.h"

namespace enginetest {
namespace {

using engine::Inspector;
using engine::InspectValue;
using Value = std::optional<InspectValue>;

// The inspector is shared by the whole process: each test takes its names out again.
class InspectorTest : public ::testing::Test {
protected:
    // Takes out the same names whichever test ran, so Unregister also meets names that are not
    // registered. Handlers hold references to locals of the test body, which are gone by now: a
    // name left behind would reach dead variables. Names used by a new test belong in this list.
    void TearDown() override {
        for (const char* pattern : {"Test.speed", "Test.ammo", "Test.rounds[].score", "Test.grid[][]"})
            Inspector::Unregister(pattern);
    }
};

TEST_F(InspectorTest, ARegisteredValueIsReadAndWrittenThroughItsSubsystem) {
    float speed = 2.5f;
    Inspector::Register(
        "Test.speed", [&](Inspector::Indices) -> Value { return speed; },
        [&](Inspector::Indices, const InspectValue& value) -> std::string {
            // The setter does its own conversion and range check, and its text comes back from Set
            // unchanged. The int 4 is stored as 4.0, while -1 is refused before speed is touched.
            const auto f = engine::InspectAsFloat(value);
            if (!f || *f < 0) return "a speed is a number from 0";
            speed = *f;
            return {};
        });
    int ammo = 7;
    // Registered without a setter, which is what makes it read-only.
    Inspector::Register("Test.ammo", [&](Inspector::Indices) -> Value { return ammo; });

    EXPECT_EQ(Inspector::Get("Test.speed").value, Value(2.5f));
    EXPECT_EQ(Inspector::Set("Test.speed", 4), "");
    EXPECT_EQ(speed, 4.0f);
    EXPECT_EQ(Inspector::Set("Test.speed", -1.0f), "a speed is a number from 0");
    EXPECT_EQ(speed, 4.0f);
    EXPECT_EQ(Inspector::Set("Test.ammo", 3), "'Test.ammo' is read-only");
    EXPECT_EQ(ammo, 7);
    const auto missing = Inspector::Get("Test.nothing");
    EXPECT_FALSE(missing.value);
    EXPECT_EQ(missing.error, "no inspectable value named 'Test.nothing'");
    EXPECT_EQ(Inspector::Set("Test.nothing", 1), "no inspectable value named 'Test.nothing'");

    const auto patterns = Inspector::Patterns();
    EXPECT_NE(std::find(patterns.begin(), patterns.end(), "Test.ammo"), patterns.end());
    Inspector::Register("Test.ammo", [](Inspector::Indices) -> Value { return 99; });
    EXPECT_EQ(Inspector::Get("Test.ammo").value, Value(99)) << "a second registration replaces the first";
    Inspector::Unregister("Test.ammo");
    EXPECT_FALSE(Inspector::Get("Test.ammo").value);
}

TEST_F(InspectorTest, IndexedNamesPassTheirIndicesToOnePattern) {
    std::vector<int> scores = {50, 42, 7};
    Inspector::Register(
        "Test.rounds[].score",
        [&](Inspector::Indices at) -> Value {
            // Returning nothing is how a getter says that a well-formed index has no value; Get
            // reports that as out of range.
            if (at[0] < 0 || at[0] >= static_cast<int>(scores.size())) return std::nullopt;
            return scores[static_cast<std::size_t>(at[0])];
        },
        [&](Inspector::Indices at, const InspectValue& value) -> std::string {
            scores.at(static_cast<std::size_t>(at[0])) = *engine::InspectAsInt(value);
            return {};
        });
    // Indices arrive in the order written: [3][12] gives 3 * 10 + 12 = 42, while swapped ones
    // would give 123.
    Inspector::Register("Test.grid[][]", [](Inspector::Indices at) -> Value { return at[0] * 10 + at[1]; });

    EXPECT_EQ(Inspector::Get("Test.rounds[1].score").value, Value(42));
    EXPECT_EQ(Inspector::Set("Test.rounds[2].score", 9), "");
    EXPECT_EQ(scores[2], 9);
    EXPECT_EQ(Inspector::Get("Test.grid[3][12]").value, Value(42));
    struct Case {
        const char* name;
        const char* error;
    };
    // The failures differ in kind: 3 and -1 parse but lie outside the three scores; x, an empty or
    // unclosed bracket and 99999999999, too large for a 32-bit int, do not parse; [1] without
    // .score matches no registered pattern.
    const Case cases[] = {
        {"Test.rounds[3].score", "index out of range in 'Test.rounds[3].score'"},
        {"Test.rounds[-1].score", "index out of range in 'Test.rounds[-1].score'"},
        {"Test.rounds[x].score", "malformed index in 'Test.rounds[x].score'"},
        {"Test.rounds[].score", "malformed index in 'Test.rounds[].score'"},
        {"Test.rounds[1.score", "malformed index in 'Test.rounds[1.score'"},
        {"Test.rounds[99999999999].score", "malformed index in 'Test.rounds[99999999999].score'"},
        {"Test.rounds[1]", "no inspectable value named 'Test.rounds[1]'"},
    };
    for (const Case& c : cases) {
        const auto result = Inspector::Get(c.name);
        EXPECT_FALSE(result.value) << c.name;
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(InspectValueTest, ValuesAreFormattedForScriptsAndConvertedForSetters) {
    // Strings come out quoted, with inner quotes and backslashes escaped, so the text "true" stays
    // distinct from the bool. Floats are kept short: 0.1f gives 0.1, not 0.100000001.
    const std::pair<InspectValue, std::string> formats[] = {
        {true, "true"}, {false, "false"}, {-42, "-42"}, {0.1f, "0.1"}, {2.5f, "2.5"}, {1e20f, "1e+20"},
        {std::string("say \"hi\" \\ bye"), R"("say \"hi\" \\ bye")"},
    };
    for (const auto& [value, text] : formats) EXPECT_EQ(engine::FormatInspectValue(value), text);

    EXPECT_EQ(engine::InspectAsInt(3.0f), std::optional<int>(3));
    EXPECT_EQ(engine::InspectAsInt(-7), std::optional<int>(-7));
    // 3.5 has a fraction, 3e9 is above the 32-bit int maximum of 2147483647, and bools and strings
    // are not converted even when they look like numbers.
    const InspectValue notInts[] = {3.5f, 3e9f, true, std::string("3")};
    for (const InspectValue& notInt : notInts) EXPECT_FALSE(engine::InspectAsInt(notInt));
    EXPECT_EQ(engine::InspectAsFloat(2), std::optional<float>(2.0f));
    EXPECT_FALSE(engine::InspectAsFloat(std::string("2")));
    EXPECT_EQ(engine::InspectAsBool(true), std::optional<bool>(true));
    EXPECT_FALSE(engine::InspectAsBool(1));
    EXPECT_EQ(engine::InspectAsString(std::string("x")), std::optional<std::string>("x"));
    EXPECT_FALSE(engine::InspectAsString(1));
}

class ComponentFieldTest : public EngineTest {
protected:
    // The accessor belongs to the type, not to an instance, so callers pass the holder to each get
    // or set. The name must be one that FieldHolder describes, as the result is dereferenced.
    const engine::FieldAccess<engine::Component>& Field(const char* name) {
        const auto* field = engine::TypeOf<FieldHolder>().FindField(name);
        EXPECT_NE(field, nullptr) << name;
        return *field;
    }
};

TEST_F(ComponentFieldTest, AComponentsFieldsAreInspectedByTheirContentNames) {
    engine::GameObject* object = engine::GameObject::Create("Holder");
    FieldHolder& holder = *object->AddComponent<FieldHolder>();
    holder.count = 3;
    holder.offset = {1, 2, 3};
    holder.scores = {5, 6};
    holder.target = object;
    holder.alertness = Alertness::Alarmed;

    EXPECT_EQ(Field("count").get(holder), Value(3));
    EXPECT_EQ(Field("count").set(holder, 8), "");
    EXPECT_EQ(holder.count, 8);
    EXPECT_EQ(Field("count").set(holder, std::string("x")), "expected an integer");
    // An enum is read as its position: Calm is 0, Wary 1, Alarmed 2.
    EXPECT_EQ(Field("alertness").get(holder), Value(2));
    EXPECT_EQ(Field("offset.y").get(holder), Value(2.0f));
    EXPECT_EQ(Field("offset.z").set(holder, 9), "");
    EXPECT_EQ(holder.offset.z, 9.0f);
    // A vector has no single value, so as a whole it can be neither read nor set; its dotted parts
    // can.
    EXPECT_FALSE(Field("offset").get(holder));
    EXPECT_NE(Field("offset").set(holder, 1), "");
    EXPECT_TRUE(Field("offset.x").inspectOnly);
    holder.size = {4, 5};  // a flat vector's parts alike
    EXPECT_EQ(Field("size.x").get(holder), Value(4.0f));
    EXPECT_EQ(Field("size.y").set(holder, 7), "");
    EXPECT_EQ(holder.size.y, 7.0f);
    EXPECT_FALSE(Field("size").get(holder));
    // A list shows its length under .count and its elements through getAt: of {5, 6}, index 1 is
    // 6, while 2 and -1 give nothing.
    EXPECT_EQ(Field("scores.count").get(holder), Value(2));
    EXPECT_EQ(Field("scores").getAt(holder, 1), Value(6));
    EXPECT_FALSE(Field("scores").getAt(holder, 2));
    EXPECT_FALSE(Field("scores").getAt(holder, -1));
    // References read as text, here the object's path; unset ones still give a string value rather
    // than nothing. Setting target by text is refused and leaves the handle as it was.
    EXPECT_EQ(Field("target").get(holder), Value(object->Path()));
    EXPECT_EQ(Field("partner").get(holder), Value(std::string()));
    EXPECT_EQ(Field("spawn").get(holder), Value(std::string()));
    EXPECT_NE(Field("target").set(holder, std::string("Elsewhere")), "");
    EXPECT_EQ(holder.target.Get(), object);
}

TEST_F(ComponentFieldTest, ATransformShowsItsPlacementAndSetsTheLocalOne) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform().SetParent(&parent->transform(), false);
    // Set after parenting, so it counts from the parent: the child's world x is 10 + 1 = 11.
    child->transform().SetLocalPosition({1, 2, 3});
    engine::Transform& transform = child->transform();
    const engine::ComponentType& type = engine::TypeOf<engine::Transform>();
    auto field = [&](std::string_view name) -> const engine::FieldAccess<engine::Component>& {
        const auto* found = type.FindField(name);
        EXPECT_NE(found, nullptr) << name;
        EXPECT_TRUE(found && found->inspectOnly) << name << ": content places objects by position, rotation, scale";
        return *found;
    };

    EXPECT_EQ(field("position.x").get(transform), Value(11.0f));
    EXPECT_FALSE(field("position.x").set) << "the world position is read-only";
    EXPECT_EQ(field("localPosition.y").get(transform), Value(2.0f));
    EXPECT_EQ(field("localPosition.x").set(transform, 5), "");
    // The world value follows the local change: 10 + 5 = 15.
    EXPECT_EQ(field("position.x").get(transform), Value(15.0f));
    EXPECT_EQ(transform.localPosition().z, 3.0f) << "the other axes stay";
    EXPECT_EQ(field("localEulerAngles.y").set(transform, 90), "");
    EXPECT_NEAR(transform.localEulerAngles().y, 90.0f, 1e-4f);
    EXPECT_EQ(field("localScale.z").set(transform, 2), "");
    EXPECT_EQ(transform.localScale().z, 2.0f);
    EXPECT_EQ(field("localScale.x").set(transform, std::string("big")), "expected a number");
    EXPECT_FALSE(field("localPosition").get(transform)) << "a vector is read by its axes";
    EXPECT_NE(field("localPosition").set(transform, 1), "");
}

}  // namespace
}  // namespace enginetest
