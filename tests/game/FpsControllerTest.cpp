/*
 * Checks how FpsController passes play between the first-person rig and the rival's figure,
 * switches its controls, and holds the arms in place. Each test starts from a fresh instance of
 * the PvpRig template with a plain object as thirdPersonModel, calls the controller directly and
 * then looks at which objects are active or which components are enabled. Only the arms test needs
 * a frame to pass.
 */
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/modes/pvp/FpsController.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Pvp::FpsController;

// The shipped first-person rig and a stand-in for the rival's figure.
class FpsControllerTest : public GameWorldFixture {
protected:
    FpsControllerTest() {
        std::string error;
        const engine::Template* rig = world_->content().FindTemplate("PvpRig", error);
        if (!rig) ADD_FAILURE() << error;
        rival_ = engine::GameObject::Create("Rival");
        rig_ = engine::Instantiate(*rig);
        controller_ = rig_->GetComponent<FpsController>();
        // A constructor cannot use ASSERT, so a rig without the controller is tolerated here, and
        // each test checks the pointer before using it.
        if (controller_) controller_->thirdPersonModel = rival_;
    }

    // Whether the controller, the touch aiming and the rifle each do their per-frame work.
    std::string Controls() const {
        // The parts that are on are joined into one text, so a failed comparison shows which part
        // differs. A missing camera control or rifle counts as off; an empty text means all three
        // are off.
        std::string on;
        on += controller_->enabled() ? "controller " : "";
        on += controller_->_cameraControl && controller_->_cameraControl->enabled() ? "aiming " : "";
        on += controller_->_boltActionSniperRifle && controller_->_boltActionSniperRifle->enabled() ? "rifle" : "";
        return on;
    }

    engine::GameObject* rival_ = nullptr;
    engine::GameObject* rig_ = nullptr;
    FpsController* controller_ = nullptr;
};

TEST_F(FpsControllerTest, TheTurnsHandTheViewBetweenTheRigAndTheRival) {
    ASSERT_NE(controller_, nullptr);
    controller_->OpponentTurn();
    EXPECT_FALSE(rig_->activeSelf());
    EXPECT_TRUE(rival_->activeSelf());
    // The controller sits on the rig that was just made inactive, so PlayerTurn has to work when
    // called on an inactive object.
    controller_->PlayerTurn();
    EXPECT_TRUE(rig_->activeSelf());
    EXPECT_FALSE(rival_->activeSelf());
}

TEST_F(FpsControllerTest, SwitchingTheControllerTakesTheAimingAndTheRifleAlong) {
    ASSERT_NE(controller_, nullptr);
    EXPECT_EQ(Controls(), "controller aiming rifle");
    controller_->DisableController();
    EXPECT_EQ(Controls(), "");
    controller_->EnableController();
    EXPECT_EQ(Controls(), "controller aiming rifle");
}

TEST_F(FpsControllerTest, ControlsSwitchedOffStayOffThroughTheRivalsTurn) {
    ASSERT_NE(controller_, nullptr);
    controller_->OpponentTurn();
    // Switched off while the rig is hidden: making the rig active again in PlayerTurn must not
    // enable the components as a side effect.
    controller_->DisableController();
    controller_->PlayerTurn();
    EXPECT_EQ(Controls(), "");
}

TEST_F(FpsControllerTest, KeepsTheArmsMountAtItsOffsetInTheRigsFrame) {
    ASSERT_NE(controller_, nullptr);
    ASSERT_TRUE(controller_->arms);
    controller_->armsOffset = {0, -0.2f, 0.3f};
    rig_->transform().SetPosition({1, 2, 3});
    rig_->transform().SetEulerAngles({0, 90, 0});
    // The arms are moved away first, so they can be at the expected place only if the controller
    // put them back during the frame.
    controller_->arms->SetPosition({0, 0, 0});
    Frames(1);
    const engine::Vector3 at = controller_->arms->position();
    // The offset's 0.3 forward becomes +0.3 on x, giving 1 + 0.3 = 1.3; height is 2 - 0.2 = 1.8,
    // and z stays 3.
    EXPECT_NEAR(at.x, 1.3f, 1e-4);  // forward of a rig turned 90 degrees is +x
    EXPECT_NEAR(at.y, 1.8f, 1e-4);
    EXPECT_NEAR(at.z, 3, 1e-4);
}

}  // namespace
