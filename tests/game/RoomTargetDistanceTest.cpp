/*
 * Activates an object that carries RoomTargetDistance under four room states and checks where it
 * ends up along z. A case with a distance enters room 2 first; the case without one sets no room
 * at all. A distance of 250 replaces z, while no room, a zero and a negative distance keep the
 * authored 3 and log why. In each case x and y stay as authored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/RoomSetting.h"
#include "game/modes/pvp/RoomTargetDistance.h"
#include "game/modes/pvp/RoomManager.h"
#include "support/game/GameWorldFixture.h"

namespace {

// A room, if any, and the log line when the authored place stays.
struct PlaceCase {
    const char* name;
    std::optional<int> distance;  // none: no room entered
    float z;
    const char* log;
};

class RoomTargetDistanceTest : public GameWorldFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RoomTargetDistanceTest, PutsTheTargetsDownrangeOrLeavesThemWhereTheSceneHasThem) {
    if (GetParam().distance) {
        Pvp::RoomSetting room;
        room.id = 2;
        room.distance = *GetParam().distance;
        Pvp::RoomManager::CurrentRoomSetting = room;
    }
    engine::GameObject* targets = engine::GameObject::Create("Targets");
    // The component is added to an inactive object and activation comes last, so the room and the
    // authored position are both in place before the object goes live.
    targets->SetActive(false);
    targets->transform().SetLocalPosition({1, 2, 3});
    targets->AddComponent<Pvp::RoomTargetDistance>();
    targets->SetActive(true);
    const engine::Vector3 place = targets->transform().localPosition();
    EXPECT_EQ(place.x, 1);
    EXPECT_EQ(place.y, 2);
    EXPECT_EQ(place.z, GetParam().z);
    // An empty text skips the log check; that is the case whose target moves.
    if (*GetParam().log) {
        EXPECT_TRUE(traces_.Contains("log", GetParam().log));
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomTargetDistanceTest,
                         ::testing::Values(PlaceCase{"room_of_250_m", 250, 250, ""},
                                           PlaceCase{"no_room", std::nullopt, 3, "no room entered"},
                                           PlaceCase{"room_without_distance", 0, 3, "room 2 has no distance (0)"},
                                           PlaceCase{"negative_distance", -40, 3, "room 2 has no distance (-40)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
