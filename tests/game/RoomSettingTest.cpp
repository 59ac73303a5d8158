/*
 * Checks that a room's settings are read when every field is in range and refused with the field,
 * value and range when one is not. The first tests hand JSON records straight to the field reader,
 * starting from a sound room in which each bad case spoils one field. The last test spoils a copy
 * of the shipped popup instead, and follows the same fault through the popup catalogue to a null
 * result and a log line that says where it is.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "engine/system/AppPaths.h"
#include "game/data/RoomSetting.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using nlohmann::json;

// Every field is within its range and each minimum lies below its maximum, so a case that spoils
// one field has just that fault to report.
json SoundRoom() {
    return {{"id", 3},        {"startCoins", 1000}, {"startLevel", 0}, {"rivalMinLevel", 1},
            {"rivalMaxLevel", 2}, {"distance", 300},  {"windMin", 1},    {"windMax", 3.5}};
}

// Returns an empty string when the room was read, otherwise the text of the fault.
std::string ReadRoom(const json& record, Pvp::RoomSetting& room) {
    engine::ContentLibrary library;
    engine::LoadContext context(library, "popups/Room Selection.json");
    return engine::FieldTraits<Pvp::RoomSetting>::Read(record, room, context);
}

TEST(RoomSettingTest, ASoundRoomAndOneAtTheEndsOfEveryRangeAreRead) {
    Pvp::RoomSetting room;
    EXPECT_EQ(ReadRoom(SoundRoom(), room), "");
    EXPECT_EQ(room.startCoins, 1000);
    EXPECT_FLOAT_EQ(room.windMax, 3.5f);
    // The ranges include their ends, and a minimum may equal its maximum, as the levels and winds
    // do here and in the low record.
    const json ends = {{"id", 99},          {"startCoins", 1000000}, {"startLevel", 1000}, {"rivalMinLevel", 1000},
                       {"rivalMaxLevel", 1000}, {"distance", 1000},   {"windMin", 20},      {"windMax", 20}};
    EXPECT_EQ(ReadRoom(ends, room), "");
    const json low = {{"id", 1},         {"startCoins", 1}, {"startLevel", 0}, {"rivalMinLevel", 0},
                      {"rivalMaxLevel", 0}, {"distance", 1},  {"windMin", 0},    {"windMax", 0}};
    EXPECT_EQ(ReadRoom(low, room), "");
}

// One way to spoil the sound room, with the exact message expected for it; the name becomes the
// test's suffix.
struct BadRoom {
    const char* name;
    std::function<void(json&)> spoil;
    const char* fault;
};
// Found by GoogleTest when it prints a parameter, so a failure shows the case's name and not the
// raw bytes of the struct.
void PrintTo(const BadRoom& c, std::ostream* out) { *out << c.name; }

class RoomSettingRefusedTest : public ::testing::TestWithParam<BadRoom> {};

TEST_P(RoomSettingRefusedTest, NamingTheFieldAndItsRange) {
    json record = SoundRoom();
    GetParam().spoil(record);
    Pvp::RoomSetting room;
    EXPECT_EQ(ReadRoom(record, room), GetParam().fault);
}

// The lower limit of a maximum is the record's own minimum: raising rivalMinLevel to 3 is reported
// against rivalMaxLevel, whose 2 is then outside 3 to 1000. A missing fee is reported as 0.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomSettingRefusedTest,
    ::testing::Values(
        // Entering paid the player 1000 and a win took 2000.
        BadRoom{"NegativeFee", [](json& r) { r["startCoins"] = -1000; }, "startCoins: -1000 is outside 1 to 1000000"},
        BadRoom{"FreeRoom", [](json& r) { r["startCoins"] = 0; }, "startCoins: 0 is outside 1 to 1000000"},
        BadRoom{"FeePastDoubling", [](json& r) { r["startCoins"] = 1000000000; },
                "startCoins: 1000000000 is outside 1 to 1000000"},
        BadRoom{"ForgottenFee", [](json& r) { r.erase("startCoins"); }, "startCoins: 0 is outside 1 to 1000000"},
        BadRoom{"NoId", [](json& r) { r["id"] = 0; }, "id: 0 is outside 1 to 99"},
        BadRoom{"NegativeLevel", [](json& r) { r["startLevel"] = -1; }, "startLevel: -1 is outside 0 to 1000"},
        BadRoom{"RivalLevelsAbout", [](json& r) { r["rivalMinLevel"] = 3; },
                "rivalMaxLevel: 2 is outside 3 to 1000"},
        BadRoom{"TargetAtTheMuzzle", [](json& r) { r["distance"] = 0; }, "distance: 0 is outside 1 to 1000"},
        BadRoom{"TargetOutOfReach", [](json& r) { r["distance"] = 1001; }, "distance: 1001 is outside 1 to 1000"},
        BadRoom{"NegativeWind", [](json& r) { r["windMin"] = -1; }, "windMin: -1 is outside 0 to 20"},
        BadRoom{"WindRangeAbout", [](json& r) { r["windMax"] = 0.5; }, "windMax: 0.5 is outside 1 to 20"},
        BadRoom{"Gale", [](json& r) { r["windMax"] = 30; }, "windMax: 30 is outside 1 to 20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped room selection with its first room's fee made negative.
class RoomSelectionContentTest : public GameWorldFixture {
protected:
    // The content is copied and the content directory pointed at the copy, so the test can rewrite
    // a file without touching the shipped one.
    RoomSelectionContentTest() {
        std::filesystem::copy(ContentDirectory(), content_.Path(), std::filesystem::copy_options::recursive);
        engine::AppPaths::SetContentDirectory(content_.Path().string());
    }
    TempDir content_{"sniper-content"};
};

TEST_F(RoomSelectionContentTest, ARoomOfANegativeFeeKeepsTheSelectionFromLoadingAndSaysWhere) {
    const std::string file = content_.File("popups/Room Selection.json");
    json popup;
    // The temporary stream closes at the end of this statement, before the same file is opened for
    // writing.
    std::ifstream(file) >> popup;
    // This path follows the nesting of the shipped file, so it must change with that layout.
    popup["children"][1]["children"][0]["overrides"][":Room.roomSetting"]["startCoins"] = -1000;
    std::ofstream(file) << popup.dump(2);
    EXPECT_EQ(uifw::PopupCatalogue::Get("Room Selection"), nullptr);
    bool named = false;
    // The file, the room and the fault must stand in the same log line; spread over several lines
    // they would not count.
    for (const std::string& line : traces_.Records("log"))
        named = named || (line.find("popups/Room Selection.json: ") != std::string::npos &&
                          line.find("(Room 1)") != std::string::npos &&
                          line.find("roomSetting: startCoins: -1000 is outside 1 to 1000000") != std::string::npos);
    EXPECT_TRUE(named) << ::testing::PrintToString(traces_.Records("log"));
}

}  // namespace
