/*
 * Tests the reading of a campaign's level list from JSON, the rules its records must keep, and its
 * use as shared content. The parsing tests build a valid document in memory and change it, so a
 * refusal can be traced to that one change. The content tests write files instead and go through
 * the library, which hands out one kept list per name, and through the field reader that turns a
 * name into a reference.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldSet.h"
#include "engine/content/LoadContext.h"
#include "game/data/LevelList.h"
#include "support/engine/ContentFixture.h"

namespace {

using nlohmann::json;

// Keeps every rule the refusals below test: the star conditions rise (30, 45, 60), the win
// condition does not pass the third star, and exactly one limit is on. The time limit may be 0
// only because it is not in use.
json SoundLevel(int number) {
    return {{"level", number},        {"gameWinCond", 30},     {"star1Cond", 30},  {"star2Cond", 45},
            {"star3Cond", 60},        {"reward", 50},          {"allowShotLimit", true}, {"shotLimit", 8},
            {"allowTimeLimit", false}, {"timeLimit", 0},       {"targetNum", 1},   {"isRTtoTarget", false},
            {"targetType", "TargetDeer"}, {"vW", 1.5},       {"recommendedScope", 2}};
}

// The numbers have to run from 1 without a gap, in the order of the records.
json SoundList() { return {{"levels", json::array({SoundLevel(1), SoundLevel(2), SoundLevel(3)})}}; }

// The second record swaps its limits together, since a list with both or neither switched on is
// refused. Giving it different values from its neighbours shows that the records are not mixed up.
TEST(LevelListTest, ASoundListKeepsEveryFieldInOrder) {
    std::string error;
    json document = SoundList();
    document["levels"][1]["allowShotLimit"] = false;
    document["levels"][1]["allowTimeLimit"] = true;
    document["levels"][1]["timeLimit"] = 45;
    const auto list = Pve::LevelList::FromJson("Test", document, "levels/Test.json", error);
    ASSERT_NE(list, nullptr) << error;
    ASSERT_EQ(list->levels().size(), 3u);
    const Pve::LevelAsset& second = *list->Level(2);
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.star2Cond, 45);
    EXPECT_FALSE(second.allowShotLimit);
    EXPECT_EQ(second.timeLimit, 45);
    EXPECT_EQ(second.targetType, Pve::TargetType::TargetDeer);
    EXPECT_FLOAT_EQ(second.vW, 1.5f);
    EXPECT_EQ(second.recommendedScope, 2);
    // Level counts from 1 while levels() counts from 0, so 0 and 4 fall outside a list of three
    // and give null. The last line compares addresses: Level points into the list's own records
    // rather than at a copy.
    EXPECT_EQ(list->Level(0), nullptr);
    EXPECT_EQ(list->Level(4), nullptr);
    EXPECT_EQ(list->Level(3), &list->levels().back());
}

// Each bad file is refused with a message that names the file, the record and the field.
struct BadList {
    // Only printed with the case, so it may hold spaces; the suite gives no name generator and its
    // tests are numbered.
    std::string what;
    // Takes the whole document, so that a case can replace even the root, as the first one does.
    std::function<void(json&)> spoil;
    // Looked for anywhere in the error, so a case may give just the telling part, such as "found
    // both false".
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the text instead of the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const BadList& bad) { return out << bad.what; }

class LevelListRefusesTest : public ::testing::TestWithParam<BadList> {};

// An rfind from position 0 can match only at the start, so it checks that the message begins with
// the file's path.
TEST_P(LevelListRefusesTest, WithAMessageNamingThePlace) {
    json document = SoundList();
    GetParam().spoil(document);
    std::string error;
    EXPECT_EQ(Pve::LevelList::FromJson("Test", document, "levels/Test.json", error), nullptr);
    EXPECT_EQ(error.rfind("levels/Test.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The record of level 2, which messages call levels[1] because they count from 0. A record in the
// middle also shows that the place is reported correctly and not just as the first.
json& Second(json& document) { return document["levels"][1]; }

// Comparisons between fields have their own edges: star2Cond 30 fails because it must be above
// star1Cond 30, not equal to it, while gameWinCond may equal star3Cond and fails only at 61
// against 60. The two huge rewards fail at different steps: 2147483647 still fits an int and is
// stopped by the field's range, while 4294967298 does not fit and is stopped on conversion, before
// it could wrap to an acceptable 2.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LevelListRefusesTest,
    ::testing::Values(
        BadList{"not an object", [](json& d) { d = json::array(); }, "a level list is {\"levels\": [records]}"},
        BadList{"no list", [](json& d) { d = {{"level", 1}}; }, "a level list is"},
        BadList{"an empty list", [](json& d) { d["levels"] = json::array(); }, "levels: the list holds no level"},
        BadList{"a record that is no object", [](json& d) { Second(d) = 7; }, "levels[1]: expected an object"},
        BadList{"an unknown field", [](json& d) { Second(d)["stars"] = 3; }, "levels[1]: unknown field \"stars\""},
        BadList{"a missing field", [](json& d) { Second(d).erase("reward"); }, "levels[1]: reward: missing"},
        BadList{"a text for a number", [](json& d) { Second(d)["shotLimit"] = "8"; }, "levels[1]: shotLimit:"},
        BadList{"an unknown target kind", [](json& d) { Second(d)["targetType"] = "TargetBear"; },
                "levels[1]: targetType: unknown value \"TargetBear\""},
        BadList{"a target kind out of range", [](json& d) { Second(d)["targetType"] = 5; },
                "levels[1]: targetType: enum value 5 out of range"},
        BadList{"a gap", [](json& d) { Second(d)["level"] = 3; }, "levels[1]: level: 3 where level 2 belongs"},
        BadList{"a repeat", [](json& d) { Second(d)["level"] = 1; }, "levels[1]: level: 1 where level 2 belongs"},
        BadList{"no first level", [](json& d) { d["levels"][0]["level"] = 0; },
                "levels[0]: level: 0 where level 1 belongs"},
        BadList{"one star for nothing", [](json& d) { Second(d)["star1Cond"] = 0; }, "levels[1]: star1Cond: 0 is outside 1 to 10000"},
        BadList{"two stars no harder than one", [](json& d) { Second(d)["star2Cond"] = 30; },
                "levels[1]: star2Cond: 30 is not above star1Cond 30"},
        BadList{"three stars easier than two", [](json& d) { Second(d)["star3Cond"] = 44; },
                "levels[1]: star3Cond: 44 is not above star2Cond 45"},
        BadList{"a win past three stars", [](json& d) { Second(d)["gameWinCond"] = 61; },
                "levels[1]: gameWinCond: 61 is not between 1 and star3Cond 60"},
        BadList{"a win for nothing", [](json& d) { Second(d)["gameWinCond"] = 0; }, "levels[1]: gameWinCond: 0"},
        BadList{"both limits", [](json& d) { Second(d)["allowTimeLimit"] = true; },
                "levels[1]: allowShotLimit and allowTimeLimit: exactly one of them is true, found both true"},
        BadList{"no limit",
                [](json& d) {
                    // The time limit is already off in a sound level, so this leaves neither limit
                    // on.
                    Second(d)["allowShotLimit"] = false;
                },
                "found both false"},
        BadList{"no bullets", [](json& d) { Second(d)["shotLimit"] = 0; }, "levels[1]: shotLimit: 0 is outside 1 to 100"},
        BadList{"no seconds",
                [](json& d) {
                    // The limits are swapped first so that the time limit is the one in use. Its
                    // lowest value is then 1 instead of 0, and the fault found is the number, not
                    // the pair of switches.
                    Second(d)["allowShotLimit"] = false;
                    Second(d)["allowTimeLimit"] = true;
                    Second(d)["timeLimit"] = -5;
                },
                "levels[1]: timeLimit: -5 is outside 1 to 3600"},
        BadList{"no target", [](json& d) { Second(d)["targetNum"] = 0; }, "levels[1]: targetNum: 0 is outside 1 to 100"},
        BadList{"a negative reward", [](json& d) { Second(d)["reward"] = -1; }, "levels[1]: reward: -1 is outside 0 to 100000"},
        BadList{"a negative wind", [](json& d) { Second(d)["vW"] = -0.5; }, "levels[1]: vW: -0.5 is outside 0 to 20"},
        BadList{"a gale", [](json& d) { Second(d)["vW"] = 20.5; }, "levels[1]: vW: 20.5 is outside 0 to 20"},
        BadList{"the largest reward there is", [](json& d) { Second(d)["reward"] = 2147483647; },
                "levels[1]: reward: 2147483647 is outside 0 to 100000"},
        BadList{"a reward past an int", [](json& d) { Second(d)["reward"] = 4294967298; },
                "levels[1]: reward: integer out of range"},
        BadList{"three stars out of reach", [](json& d) { Second(d)["star3Cond"] = 10001; },
                "levels[1]: star3Cond: 10001 is outside 1 to 10000"},
        BadList{"a hundred and one bullets", [](json& d) { Second(d)["shotLimit"] = 101; },
                "levels[1]: shotLimit: 101 is outside 1 to 100"},
        BadList{"a negative unused time limit", [](json& d) { Second(d)["timeLimit"] = -1; },
                "levels[1]: timeLimit: -1 is outside 0 to 3600"},
        BadList{"more than an hour",
                [](json& d) {
                    // Swapped for the same reason; 3601 is one second past the longest limit
                    // allowed.
                    Second(d)["allowShotLimit"] = false;
                    Second(d)["allowTimeLimit"] = true;
                    Second(d)["timeLimit"] = 3601;
                },
                "levels[1]: timeLimit: 3601 is outside 1 to 3600"},
        BadList{"a crowd of targets", [](json& d) { Second(d)["targetNum"] = 101; },
                "levels[1]: targetNum: 101 is outside 1 to 100"},
        BadList{"a scope below the red dot", [](json& d) { Second(d)["recommendedScope"] = -1; },
                "levels[1]: recommendedScope: -1 is outside 0 to 4"},
        BadList{"a scope past the 8x", [](json& d) { Second(d)["recommendedScope"] = 5; },
                "levels[1]: recommendedScope: 5 is outside 0 to 4"}));

// The counterpart of the refusals just past a limit: the end values themselves must be accepted,
// so a comparison that is off by one fails here. The second record holds mostly upper ends and the
// third the lower ends that are 0.
TEST(LevelListTest, EveryRangeHoldsItsEnds) {
    json document = SoundList();
    // A reference into the document, so these edits change the record that is parsed below.
    json& level = document["levels"][1];
    level["star1Cond"] = 1;
    // Just one above star1Cond, the smallest step the rising order allows.
    level["star2Cond"] = 2;
    level["star3Cond"] = 10000;
    // Equal to star3Cond, the highest win condition this record may have.
    level["gameWinCond"] = 10000;
    level["reward"] = 100000;
    level["shotLimit"] = 100;
    // The shot limit is the one in use here, so this is the upper end for an unused time limit.
    level["timeLimit"] = 3600;
    level["targetNum"] = 100;
    // A whole number in the JSON, which the fractional field must accept as well.
    level["vW"] = 20;
    level["recommendedScope"] = 4;
    document["levels"][2]["reward"] = 0;
    document["levels"][2]["recommendedScope"] = 0;
    document["levels"][2]["vW"] = 0;
    std::string error;
    EXPECT_NE(Pve::LevelList::FromJson("Test", document, "levels/Test.json", error), nullptr) << error;
}

// The list as content: read once from content/levels/, and named by a component field.
class LevelListContentTest : public ::testing::Test {
protected:
    // Declared before library_, so it is built first and outlives the library that reads the files
    // written here.
    ContentFixture content_;
    engine::ContentLibrary library_;
};

// The second Find returns the same address, so code may hold a pointer to the list and compare
// lists by identity while the library keeps it.
TEST_F(LevelListContentTest, IsReadOnceAndKept) {
    content_.Write("levels/Test.json", SoundList().dump());
    std::string error;
    const Pve::LevelList* first = Pve::LevelList::Find("Test", library_, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(first->name(), "Test");
    EXPECT_EQ(Pve::LevelList::Find("Test", library_, error), first);
}

// An unknown name and a file that breaks off in the middle both give null and an error that starts
// with the path. A name that leads out of the levels directory gives null too.
TEST_F(LevelListContentTest, AMissingOrBrokenFileIsNamed) {
    content_.Write("levels/Broken.json", "{\"levels\": [");
    std::string error;
    EXPECT_EQ(Pve::LevelList::Find("Absent", library_, error), nullptr);
    EXPECT_EQ(error.rfind("levels/Absent.json: ", 0), 0u) << error;
    EXPECT_EQ(Pve::LevelList::Find("Broken", library_, error), nullptr);
    EXPECT_EQ(error.rfind("levels/Broken.json: not valid JSON", 0), 0u) << error;
    EXPECT_EQ(Pve::LevelList::Find("../scenes/Range", library_, error), nullptr);
}

// The field reader returns an empty text on success and the reason otherwise. Get gives back the
// name, not the records, so the field reads the same way as it was written.
TEST_F(LevelListContentTest, AFieldNamesAListByItsName) {
    content_.Write("levels/Test.json", SoundList().dump());
    engine::LoadContext context(library_, "scenes/Test.json");
    Pve::LevelListRef ref;
    EXPECT_EQ(engine::FieldTraits<Pve::LevelListRef>::Read("Test", ref, context), "");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->levels().size(), 3u);
    EXPECT_EQ(engine::FieldTraits<Pve::LevelListRef>::Get(ref), engine::InspectValue(std::string("Test")));
    const std::string refused = engine::FieldTraits<Pve::LevelListRef>::Read("Absent", ref, context);
    EXPECT_NE(refused.find("levels/Absent.json"), std::string::npos) << refused;
}

}  // namespace
