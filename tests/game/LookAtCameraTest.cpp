/*
 * Places a billboard in the world, runs frames and checks that it is mirrored and turns its
 * forward axis to the main camera, also after the camera moves. With no camera tagged as the main
 * one, its rotation has to stay as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/util/LookAtCamera.h"
#include "support/game/GameWorldFixture.h"

namespace {

class LookAtCameraTest : public GameWorldFixture {
protected:
    engine::GameObject& MakeBillboard() {
        engine::GameObject* board = engine::GameObject::Create("Board");
        board->transform().SetPosition({0, 1, 10});
        // Turned by 30 degrees at first, so facing the camera has to come from the component and
        // not from the starting pose.
        board->transform().SetEulerAngles({0, 30, 0});
        board->AddComponent<LookAtCamera>();
        return *board;
    }
};

TEST_F(LookAtCameraTest, ItIsMirroredAndFacesTheMainCamera) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({4, 1, 0});
    engine::GameObject& board = MakeBillboard();
    Frames(2);
    EXPECT_EQ(board.transform().localScale(), (engine::Vector3{-1, 1, 1}));
    const engine::Vector3 toCamera = (camera->transform().position() - board.transform().position()).Normalized();
    // Two unit vectors have a dot product of 1 only when they point the same way; the tolerance
    // lets through about a quarter of a degree.
    EXPECT_NEAR(engine::Vector3::Dot(board.transform().forward(), toCamera), 1, 1e-5);

    camera->transform().SetPosition({-3, 6, 2});  // it follows
    Frames(1);
    const engine::Vector3 moved = (camera->transform().position() - board.transform().position()).Normalized();
    EXPECT_NEAR(engine::Vector3::Dot(board.transform().forward(), moved), 1, 1e-5);
}

TEST_F(LookAtCameraTest, WithoutAMainCameraTheOrientationStays) {
    engine::GameObject::Create("Other Camera")->AddComponent<engine::Camera>();  // not tagged MainCamera
    engine::GameObject& board = MakeBillboard();
    const engine::Quaternion before = board.transform().rotation();
    Frames(3);
    EXPECT_EQ(board.transform().rotation(), before);
}

}  // namespace
