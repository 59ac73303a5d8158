/*
 * Loads both variants of the five duel rooms and checks that each scene carries the components a
 * duel relies on and places its target at the room's distance. Each case sets RoomManager's
 * current room, loads the scene by its built name and then walks one shared list of required
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/RoomSetting.h"
#include "game/modes/pvp/ThirdPersonTargetControl.h"
#include "game/modes/pvp/RoomManager.h"
#include "support/game/GameWorldFixture.h"

namespace {

struct DuelScene {
    int room;
    int variant;
    int distance;  // the room's
};

// Room 3, variant 2 gives "PvpRoom 3-2", the name the scene is loaded by and the first part of
// every object path below.
std::string SceneName(const DuelScene& scene) {
    return "PvpRoom " + std::to_string(scene.room) + "-" + std::to_string(scene.variant);
}

// What a duel scene holds: the object (below the scene) and a component it must carry.
struct Required {
    const char* path;
    const char* component;
};

// A path may appear more than once, with one component per entry. The space at the end of
// "arms_sniper_01 " is part of the object's name and must stay, or the lookup fails.
const std::vector<Required> kRequired{
    {"GameManager", "GameManager"},
    {"GameManager", "ModeCtrl"},
    {"GameManager", "AudioPvp"},
    {"GameManager/AudioManager", "AudioManager"},
    {"Player", "FpsController"},
    {"Player/Arms/arms_sniper_01 ", "BulletDemo"},
    {"View - PVP - Fighting", "PvpFightingUi"},
    {"Rival", "ThirdPersonControl"},
    {"Targets", "RoomTargetDistance"},
    {"Targets/DuelTarget", "ThirdPersonTargetControl"},
};

class DuelScenesTest : public GameWorldFixture, public ::testing::WithParamInterface<DuelScene> {};

TEST_P(DuelScenesTest, LoadsWithWhatADuelNeedsAndItsTargetAtTheRoomsDistance) {
    const DuelScene& scene = GetParam();
    Pvp::RoomSetting room;
    room.id = scene.room;
    room.distance = scene.distance;
    // Set before the load, because the target's distance is checked right after it, before any
    // frame has run.
    Pvp::RoomManager::CurrentRoomSetting = room;
    const std::string name = SceneName(scene);
    Load(name);
    for (const Required& required : kRequired) {
        const engine::ComponentType* type = engine::TypeRegistry::Find(required.component);
        // Stops the test on a component name that is not registered, as the next line dereferences
        // the type. A component missing from its object only marks a failure, so one run lists
        // them all.
        ASSERT_NE(type, nullptr) << required.component;
        EXPECT_NE(At(name + "/" + required.path).GetComponent(*type), nullptr) << required.path << ": " << required.component;
    }
    // Exact equality holds because the distances are whole numbers from 100 to 500, which a float
    // stores exactly.
    EXPECT_EQ(At(name + "/Targets").transform().localPosition().z, static_cast<float>(scene.distance));
    Frames(2);
    const auto& target = *At(name + "/Targets/DuelTarget").GetComponent<Pvp::ThirdPersonTargetControl>();
    EXPECT_FALSE(target.levelOnePoints.empty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, DuelScenesTest,
                         ::testing::Values(DuelScene{1, 1, 100}, DuelScene{1, 2, 100}, DuelScene{2, 1, 200},
                                           DuelScene{2, 2, 200}, DuelScene{3, 1, 300}, DuelScene{3, 2, 300},
                                           DuelScene{4, 1, 400}, DuelScene{4, 2, 400}, DuelScene{5, 1, 500},
                                           DuelScene{5, 2, 500}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room) + "_" +
                                                       std::to_string(info.param.variant); });

}  // namespace
