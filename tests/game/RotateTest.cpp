/*
 * Steps a world in fixed 0.02 s frames and checks how Rotate turns its object: 100 degrees a
 * second about y, with the starting tilt kept and the angle field running on past a full turn.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/util/Rotate.h"
#include "support/game/GameWorldFixture.h"

namespace {

class RotateTest : public GameWorldFixture {};

TEST_F(RotateTest, ItTurnsAHundredDegreesASecondAboutTheVerticalKeepingItsTilt) {
    engine::GameObject* object = engine::GameObject::Create("Turntable");
    object->transform().SetEulerAngles({10, 0, 0});
    auto* rotate = object->AddComponent<Rotate>();
    // 50 frames of 0.02 s make 1 s, hence 100 degrees.
    for (int i = 0; i < 50; ++i) world_->Step(0.02f);  // the first frame starts it and turns it too
    EXPECT_NEAR(rotate->angle.x, 10, 1e-3);
    const engine::Vector3 angles = object->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 100, 1e-3);
    EXPECT_NEAR(angles.z, 0, 1e-3);
}

TEST_F(RotateTest, ItsAngleGrowsWithoutWrapping) {
    auto* rotate = engine::GameObject::Create("Turntable")->AddComponent<Rotate>();
    // 250 frames make 5 s, hence 500 degrees; a wrapped angle would read 140.
    for (int i = 0; i < 250; ++i) world_->Step(0.02f);
    EXPECT_NEAR(rotate->angle.y, 500, 1e-2);
}

}  // namespace
