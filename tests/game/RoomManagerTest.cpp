/*
 * Checks how RoomManager draws the wind for a duel or takes it from a campaign level, turns the
 * pointer's direction into an angle, and shows these values to the inspector. The wind speed,
 * pointer direction and current room are static, so each test sets what it needs, calls a
 * generator or conversion and reads the statics back. A recorder catches the log lines that
 * explain a refused draw.
 */
#include "game/modes/pvp/RoomManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/inspect/Inspector.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "engine/system/Random.h"
#include "game/data/LevelAsset.h"

namespace Pvp {
namespace {

class RoomManagerTest : public ::testing::Test {
protected:
    // Static state survives from one test to the next, so it is reset first; the fixed seed makes
    // the wind draws repeatable.
    void SetUp() override {
        engine::RunState::ResetAll();
        engine::Random::Seed(20240611);
    }

    engine::TraceRecorder traces_;
};

// The angle is 90 minus the pointer, raised by 360 when the result is not positive: 270 gives -180
// and so 180, while 91 gives -1 and so 359. A pointer of 90 gives 360, not 0.
TEST_F(RoomManagerTest, WindDirectionTurnsThePointerIntoAMathematicalAngle) {
    struct Case {
        float pointer;
        float direction;
    };
    const Case cases[] = {{0.0f, 90.0f}, {90.0f, 360.0f}, {180.0f, 270.0f}, {270.0f, 180.0f},
                          {360.0f, 90.0f}, {89.5f, 0.5f}, {91.0f, 359.0f}};
    for (const Case& c : cases) {
        RoomManager::currentPointerDirection = c.pointer;
        EXPECT_FLOAT_EQ(RoomManager::CurrentWindDirection(), c.direction) << c.pointer;
    }
}

// 90 - 89.99 is about 0.01, still positive, so it must not be wrapped to 360. The cast shows that
// such an angle becomes 0 as a whole number.
TEST_F(RoomManagerTest, APointerJustBelowNinetyGivesAnAngleBelowOne) {
    for (float pointer : {89.01f, 89.5f, 89.99f}) {
        RoomManager::currentPointerDirection = pointer;
        const float direction = RoomManager::CurrentWindDirection();
        EXPECT_GT(direction, 0.0f) << pointer;
        EXPECT_LT(direction, 1.0f) << pointer;
        EXPECT_EQ(static_cast<int>(direction), 0) << pointer;
    }
}

TEST_F(RoomManagerTest, DuelWindIsDrawnWithinTheRoomsRange) {
    RoomManager::CurrentRoomSetting = RoomSetting{3, 100, 0, 0, 0, 1200, 2.0f, 5.0f};
    // Each extreme starts at the opposite end of its range, so the draws themselves must move it
    // to the end it is checked against.
    float lowestSpeed = 5.0f, highestSpeed = 2.0f, lowestPointer = 360.0f, highestPointer = 0.0f;
    for (int draw = 0; draw < 500; ++draw) {
        RoomManager::GenerateWindSpeed();
        lowestSpeed = std::min(lowestSpeed, RoomManager::currentWindSpeed);
        highestSpeed = std::max(highestSpeed, RoomManager::currentWindSpeed);
        lowestPointer = std::min(lowestPointer, RoomManager::currentPointerDirection);
        highestPointer = std::max(highestPointer, RoomManager::currentPointerDirection);
    }
    EXPECT_GE(lowestSpeed, 2.0f);
    EXPECT_LE(highestSpeed, 5.0f);
    EXPECT_LT(lowestSpeed, 2.1f);  // the draws cover the whole range
    EXPECT_GT(highestSpeed, 4.9f);
    EXPECT_GE(lowestPointer, 0.0f);
    EXPECT_LE(highestPointer, 360.0f);
    EXPECT_LT(lowestPointer, 10.0f);
    EXPECT_GT(highestPointer, 350.0f);
}

// The two bounds are equal, so the draw has a single possible result and is compared exactly.
TEST_F(RoomManagerTest, ARoomWithOneWindSpeedAlwaysGivesIt) {
    RoomManager::CurrentRoomSetting = RoomSetting{1, 50, 0, 0, 0, 300, 3.5f, 3.5f};
    RoomManager::GenerateWindSpeed();
    EXPECT_EQ(RoomManager::currentWindSpeed, 3.5f);
}

TEST_F(RoomManagerTest, CampaignWindIsTheLevelsWind) {
    Pve::LevelAsset level;
    level.level = 4;
    level.vW = 4.25f;
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&level);
    // Outside the valid range, so the checks below show that the direction was drawn anew although
    // the speed is the level's own.
    RoomManager::currentPointerDirection = -1.0f;
    RoomManager::GenerateWindSpeedFromLevel();
    EXPECT_EQ(RoomManager::currentWindSpeed, 4.25f);
    EXPECT_GE(RoomManager::currentPointerDirection, 0.0f);
    EXPECT_LE(RoomManager::currentPointerDirection, 360.0f);
}

TEST_F(RoomManagerTest, WithoutARoomOrALevelTheWindStaysAndTheLogSaysWhy) {
    struct Case {
        void (*generate)();
        const char* reason;
    };
    const Case cases[] = {{&RoomManager::GenerateWindSpeed, "no room"},
                          {&RoomManager::GenerateWindSpeedFromLevel, "no level"}};
    for (const Case& c : cases) {
        // Recognisable values set again for each case: a generator that changed either before
        // giving up would be noticed. The two reasons differ, so the first case's log line cannot
        // satisfy the second.
        RoomManager::currentWindSpeed = 1.5f;
        RoomManager::currentPointerDirection = 45.0f;
        c.generate();
        EXPECT_EQ(RoomManager::currentWindSpeed, 1.5f) << c.reason;
        EXPECT_EQ(RoomManager::currentPointerDirection, 45.0f) << c.reason;
        EXPECT_TRUE(traces_.Contains("log", c.reason)) << c.reason;
    }
}

TEST_F(RoomManagerTest, WindIsInspectable) {
    using engine::Inspector;
    using engine::InspectValue;
    RoomManager::RegisterInspectables();
    // Set returns an empty string on success and a message otherwise.
    EXPECT_EQ(Inspector::Set("RoomManager.currentWindSpeed", 2.5f), "");
    EXPECT_EQ(Inspector::Set("RoomManager.currentPointerDirection", 180), "");
    EXPECT_EQ(RoomManager::currentWindSpeed, 2.5f);
    EXPECT_EQ(RoomManager::currentPointerDirection, 180.0f);
    EXPECT_EQ(Inspector::Get("RoomManager.currentWindSpeed").value, std::optional<InspectValue>(2.5f));
    // Computed from the pointer just set: 90 - 180 is -90, which wraps to 270.
    EXPECT_EQ(Inspector::Get("RoomManager.CurrentWindDirection").value, std::optional<InspectValue>(270.0f));
    // The direction is derived and cannot be set, and text is refused for a number; the speed set
    // earlier must survive the refusal.
    EXPECT_NE(Inspector::Set("RoomManager.CurrentWindDirection", 10.0f), "");
    EXPECT_NE(Inspector::Set("RoomManager.currentWindSpeed", std::string("calm")), "");
    EXPECT_EQ(RoomManager::currentWindSpeed, 2.5f);
}

}  // namespace
}  // namespace Pvp
