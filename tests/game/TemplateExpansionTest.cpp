/*
 * Checks that JSON content written with templates builds the same object tree as its written-out
 * counterpart. For each pair of files the test reads both, has the fixture build them into one
 * world, and hands the two roots to a recursive walk with the expansion as the expected side. The
 * walk compares each object's own state, then its components by position, then its children.
 * Components are compared through the field descriptors of their type, and a few value kinds those
 * descriptors do not give as one value get comparisons of their own. Failures are labelled with
 * the path in the expected tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldSet.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/inspect/Inspector.h"
#include "game/data/RoomSetting.h"
#include "game/modes/pvp/Room.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"
#include "support/game/GameWorldFixture.h"

// The room cards and the arsenal's items are template uses with overrides; these tests build the
// shipped files and the expansions they replaced (tests/game/expanded/, written out by hand
// before the templates) and walk both trees: the same objects with the same values.
namespace {

// Turns an optional value into text, so that an unreadable value on one side shows up as "(none)"
// against the other side's value and a failure prints in readable form.
std::string Shown(const std::optional<engine::InspectValue>& value) {
    return value ? engine::FormatInspectValue(*value) : "(none)";
}

// Compares for exact equality, with no tolerance for rounding: both trees must arrive at the very
// same floats.
void ExpectSameVector(engine::Vector3 expected, engine::Vector3 actual, const std::string& where) {
    EXPECT_EQ(expected.x, actual.x) << where;
    EXPECT_EQ(expected.y, actual.y) << where;
    EXPECT_EQ(expected.z, actual.z) << where;
}

void ExpectSameColor(const engine::Color& expected, const engine::Color& actual, const std::string& where) {
    EXPECT_EQ(expected.r, actual.r) << where;
    EXPECT_EQ(expected.g, actual.g) << where;
    EXPECT_EQ(expected.b, actual.b) << where;
    EXPECT_EQ(expected.a, actual.a) << where;
}

// Every field a record describes that reads as one value (references read as paths).
template <class Record>
void ExpectSameRecord(const Record& expected, const Record& actual, const std::string& where) {
    // The record lists its own fields through the static Describe, so a field added there is
    // compared with no change here. Fields without a `get` are passed over.
    engine::FieldSet<Record> fields;
    Record::Describe(fields);
    for (const auto& field : fields.fields()) {
        if (field.get) {
            EXPECT_EQ(Shown(field.get(expected)), Shown(field.get(actual))) << where << "." << field.name;
        }
    }
}

void ExpectSameBindings(const std::vector<uifw::ButtonBinding>& expected, const std::vector<uifw::ButtonBinding>& actual,
                        const std::string& where) {
    // The loop indexes both lists by the size of the expected one, so unequal sizes must stop
    // here. ASSERT leaves just this function; the caller goes on with its other comparisons.
    ASSERT_EQ(expected.size(), actual.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        // The two trees hold different objects, so target pointers could not match; the path says
        // whether both point to the same place in their tree.
        EXPECT_EQ(engine::GameObjectPath(expected[i].target.Get()), engine::GameObjectPath(actual[i].target.Get())) << at;
        EXPECT_EQ(expected[i].component, actual[i].component) << at;
        EXPECT_EQ(expected[i].method, actual[i].method) << at;
        EXPECT_EQ(expected[i].argument.has_value(), actual[i].argument.has_value()) << at;
    }
}

// The values the inspector does not read as one value: colours, records and button bindings.
void ExpectSameWholeValues(const engine::Component& expected, const engine::Component& actual, const std::string& where) {
    // The static_casts of `actual` rest on the type-name assertion in ExpectSameComponent, so call
    // this after that check has passed. A new component type with colours, records or bindings
    // needs its own branch here to be compared.
    if (const auto* image = dynamic_cast<const uifw::Image*>(&expected))
        ExpectSameColor(image->color, static_cast<const uifw::Image&>(actual).color, where + ".color");
    if (const auto* text = dynamic_cast<const uifw::Text*>(&expected))
        ExpectSameColor(text->color, static_cast<const uifw::Text&>(actual).color, where + ".color");
    if (const auto* button = dynamic_cast<const uifw::Button*>(&expected))
        ExpectSameBindings(button->onClick, static_cast<const uifw::Button&>(actual).onClick, where + ".onClick");
    if (const auto* room = dynamic_cast<const Pvp::Room*>(&expected))
        ExpectSameRecord(room->roomSetting, static_cast<const Pvp::Room&>(actual).roomSetting, where + ".roomSetting");
}

void ExpectSameComponent(const engine::Component& expected, const engine::Component& actual, const std::string& where) {
    // Has to come first: the descriptors below belong to the expected type and are applied to both
    // components, which holds up just when the types are the same.
    ASSERT_EQ(expected.type().name, actual.type().name) << where;
    for (const auto& field : expected.type().fields) {
        const std::string at = where + "." + field.name;
        if (field.get) {
            EXPECT_EQ(Shown(field.get(expected)), Shown(field.get(actual))) << at;
        }
        if (field.getAt) {
            // Runs until both lists are at their end, so a difference in length is caught too.
            // With two elements expected and three built, i = 2 compares "(none)" with the third
            // value and fails.
            for (int i = 0; field.getAt(expected, i) || field.getAt(actual, i); ++i)
                EXPECT_EQ(Shown(field.getAt(expected, i)), Shown(field.getAt(actual, i))) << at << "[" << i << "]";
        }
    }
    ExpectSameWholeValues(expected, actual, where);
}

// Matches components and children by index, so their order counts as part of the result. When a
// count differs, ASSERT ends the walk of this object alone, and the caller still compares its
// siblings.
void ExpectSameTree(const engine::GameObject& expected, const engine::GameObject& actual) {
    const std::string where = engine::GameObjectPath(&expected);
    EXPECT_EQ(expected.name(), actual.name()) << where;
    EXPECT_EQ(expected.tag(), actual.tag()) << where;
    EXPECT_EQ(expected.layer(), actual.layer()) << where;
    EXPECT_EQ(expected.activeSelf(), actual.activeSelf()) << where;
    ExpectSameVector(expected.transform().localPosition(), actual.transform().localPosition(), where + " position");
    ExpectSameVector(expected.transform().localEulerAngles(), actual.transform().localEulerAngles(), where + " rotation");
    ExpectSameVector(expected.transform().localScale(), actual.transform().localScale(), where + " scale");
    ASSERT_EQ(expected.components().size(), actual.components().size()) << where;
    for (std::size_t i = 0; i < expected.components().size(); ++i)
        ExpectSameComponent(*expected.components()[i], *actual.components()[i], where + ":" + expected.components()[i]->type().name);
    ASSERT_EQ(expected.transform().childCount(), actual.transform().childCount()) << where;
    for (std::size_t i = 0; i < expected.transform().childCount(); ++i)
        ExpectSameTree(expected.transform().GetChild(i)->gameObject(), actual.transform().GetChild(i)->gameObject());
}

struct ExpandedFile {
    const char* shipped;   // below content/
    const char* expanded;  // below tests/game/expanded/
};
// GoogleTest finds this by its name and argument type and uses it to print the parameter, so a
// failure names the file.
void PrintTo(const ExpandedFile& file, std::ostream* out) { *out << file.shipped; }

class TemplateExpansionTest : public GameWorldFixture, public ::testing::WithParamInterface<ExpandedFile> {
protected:
    // ASSERT cannot be used in a function that returns a value, so a failed build is recorded with
    // EXPECT and null is returned. The caller has to check the root before using it.
    engine::GameObject* Build(const std::string& name, const std::string& file, const nlohmann::json& description) {
        sources_.push_back(std::make_unique<engine::Template>(name, file, description));
        std::string error;
        engine::GameObject* root = engine::ObjectBuilder::BuildTemplate(*world_, *sources_.back(), error);
        EXPECT_NE(root, nullptr) << error;
        return root;
    }
    // Keeps the templates alive until the test ends. Through unique_ptr each stays at its address
    // when the second Build makes the vector grow.
    std::vector<std::unique_ptr<engine::Template>> sources_;
};

TEST_P(TemplateExpansionTest, BuildsTheSameObjectsWithTheSameValuesAsTheExpansionItReplaced) {
    std::string error;
    const auto shipped = engine::ContentLibrary::ReadJson(GetParam().shipped, error);
    ASSERT_TRUE(shipped) << error;
    std::ifstream file(std::string(SNIPER_EXPANDED_CONTENT_DIR) + "/" + GetParam().expanded);
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
    // throw. That value is not an object, so the next line reports the file by name.
    const auto expanded = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(expanded.is_object()) << GetParam().expanded << " does not read";
    // If both files held the same JSON, the walk would compare a build with its own copy and prove
    // nothing about templates.
    ASSERT_NE(*shipped, expanded) << "the shipped file is no shorter than its expansion";

    const engine::GameObject* built = Build("shipped", GetParam().shipped, *shipped);
    const engine::GameObject* before = Build("expanded", GetParam().expanded, expanded);
    // Build has already reported the cause of a null root; stopping here keeps the dereferences
    // below from running on one.
    ASSERT_TRUE(built && before);
    ExpectSameTree(*before, *built);
}

INSTANTIATE_TEST_SUITE_P(Files, TemplateExpansionTest,
                         ::testing::Values(ExpandedFile{"popups/Room Selection.json", "Room Selection.json"},
                                           ExpandedFile{"templates/ArsenalPage.json", "ArsenalPage.json"}),
                         [](const auto& info) {
                             // Test names may hold letters and digits but no spaces or dots, so
                             // "Room Selection.json" becomes "RoomSelection".
                             std::string name = info.param.expanded;
                             std::erase(name, ' ');
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
