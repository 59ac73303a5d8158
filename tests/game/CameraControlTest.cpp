#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"

namespace {

// The view with its touch camera, a rifle whose aim flags the test sets by hand, and the two
// sliders with their texts, bound as the scene binds them.
class CameraControlTest : public GameWorldFixture {
protected:
    CameraControlTest() {
        ReadCSV::gunConfig.assign(3, GunConfig{"test", 100, 1, 1, 2, 3});
        GameData::SetEquipingWeaponIndex(1);

        engine::GameObject* rifleObject = engine::GameObject::Create("Rifle");
        rifle_ = rifleObject->AddComponent<BoltActionSniperRifle>();
        rifle_->SetEnabled(false);  // its flags stay as the test sets them
        view_ = engine::GameObject::Create("View");
        view_->SetActive(false);
        control_ = view_->AddComponent<CameraControl>();
        control_->bolt = rifle_;
        control_->playerView = &view_->transform();
        control_->sensitivitySlider = MakeSlider("Sensitivity", "SetSensitivity", control_->sensitivityText);
        control_->ss = MakeSlider("Sway", "Setzzz", control_->sst);
    }

    engine::Handle<uifw::Slider> MakeSlider(const std::string& name, const std::string& method,
                                            engine::Handle<uifw::Text>& text) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* slider = object->AddComponent<uifw::Slider>();
        slider->maxValue = 5;
        slider->onValueChanged = {{view_, "CameraControl", method}};
        text = engine::GameObject::Create(name + " Text")->AddComponent<uifw::Text>();
        return slider;
    }
    void Start() {
        view_->SetActive(true);
        Frames(1);
    }
    void Aim(bool aiming, bool opening) {
        rifle_->isAiming = aiming;
        rifle_->isOpeningScope = opening;
    }
    void Touch(engine::TouchPhase phase, engine::Vector2 at) {
        world_->inputFeed().TouchEvent(0, phase, at);
        Frames(1);
    }
    engine::Quaternion Rotation() const { return view_->transform().localRotation(); }
    static bool IsRest(engine::Quaternion q) { return std::abs(q.w) > 1 - 1e-6f; }

    BoltActionSniperRifle* rifle_ = nullptr;
    engine::GameObject* view_ = nullptr;
    CameraControl* control_ = nullptr;
};

TEST_F(CameraControlTest, EnablingReadsTheRiflesSensitivitiesAndEveryEnableOrDisableZeroesTheAngles) {
    control_->a = -3;
    Start();
    EXPECT_EQ(control_->cameraSensitivity, 2);
    EXPECT_EQ(control_->swaySensitivity, 3);
    EXPECT_EQ(control_->a, -10);  // the limits are fixed when it first becomes active
    EXPECT_EQ(control_->d, 10);

    ReadCSV::gunConfig[1].CS = 4;
    control_->moveX = 5;
    control_->moveY = -5;
    control_->SetEnabled(false);
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->moveY, 0);
    control_->moveX = 5;
    control_->SetEnabled(true);
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->cameraSensitivity, 4);
}

TEST_F(CameraControlTest, ANewTouchSnapsTheViewToRestButTurnsNothingWhileTheScopeOpens) {
    Start();
    view_->transform().SetLocalEulerAngles({3, 4, 0});
    control_->moveX = 2;
    Aim(true, true);
    Touch(engine::TouchPhase::Began, {100, 100});
    EXPECT_TRUE(IsRest(Rotation()));
    EXPECT_EQ(control_->originalTouchPos, (engine::Vector2{100, 100}));
    EXPECT_EQ(control_->moveX, 2);  // the kept angle survives the snap
    Touch(engine::TouchPhase::Moved, {400, 100});
    EXPECT_EQ(control_->moveX, 2);
    EXPECT_TRUE(IsRest(Rotation()));
}

TEST_F(CameraControlTest, ADragBuildsTheAngleAndTheViewEasesTowardIt) {
    Start();
    Aim(true, false);
    Touch(engine::TouchPhase::Began, {100, 100});
    Touch(engine::TouchPhase::Moved, {160, 70});
    EXPECT_EQ(control_->moveDirection, (engine::Vector2{60, -30}));
    EXPECT_FLOAT_EQ(control_->moveX, 60.0f / 3 * kFrameSeconds * 2);
    EXPECT_FLOAT_EQ(control_->moveY, -30.0f / -3 * kFrameSeconds * 2);  // dragging down raises the pitch value
    const float goalYaw = control_->moveX;
    const float goalPitch = control_->moveY;
    // One step covers the sway sensitivity times the frame time of the way.
    const engine::Vector3 first = Rotation().EulerAngles();
    EXPECT_NEAR(first.y, goalYaw * 3 * kFrameSeconds, 1e-4);
    EXPECT_NEAR(first.x, goalPitch * 3 * kFrameSeconds, 1e-4);
    for (int i = 0; i < 300; ++i) Touch(engine::TouchPhase::Moved, {160, 70});
    const engine::Vector3 settled = Rotation().EulerAngles();
    EXPECT_NEAR(settled.y, goalYaw, 1e-3);
    EXPECT_NEAR(settled.x, goalPitch, 1e-3);
    EXPECT_FLOAT_EQ(control_->moveX, goalYaw);  // a touch that moves nowhere adds nothing
}

TEST_F(CameraControlTest, ThePlayersAimSettingScalesTheDragAtOnceAndLeavesTheRiflesSensitivity) {
    const std::pair<int, float> cases[] = {{100, 1}, {50, 0.5f}, {200, 2}};
    Start();
    Aim(true, false);
    for (const auto& [percent, scale] : cases) {
        PlayerSettings::SetAimSensitivity(percent);  // while the camera is live
        control_->moveX = 0;
        Touch(engine::TouchPhase::Began, {100, 100});
        Touch(engine::TouchPhase::Moved, {160, 100});
        EXPECT_FLOAT_EQ(control_->moveX, 60.0f / 3 * kFrameSeconds * 2 * scale) << percent << " %";
        EXPECT_EQ(control_->cameraSensitivity, 2) << "the rifle's own value stays at " << percent << " %";
        Touch(engine::TouchPhase::Ended, {160, 100});
    }
}

TEST_F(CameraControlTest, DraggingFarStopsAtTenDegreesOnEachAxis) {
    struct Case {
        engine::Vector2 drag;
        float moveX, moveY;
    };
    const Case cases[] = {
        {{9000, 0}, 10, 0}, {{-9000, 0}, -10, 0}, {{0, 9000}, 0, -10}, {{0, -9000}, 0, 10},
    };
    Start();
    Aim(true, false);
    for (const Case& c : cases) {
        control_->moveX = 0;
        control_->moveY = 0;
        Touch(engine::TouchPhase::Began, {1000, 1000});
        Touch(engine::TouchPhase::Moved, engine::Vector2{1000, 1000} + c.drag);
        EXPECT_EQ(control_->moveX, c.moveX) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(control_->moveY, c.moveY) << c.drag.x << "," << c.drag.y;
        Touch(engine::TouchPhase::Ended, engine::Vector2{1000, 1000} + c.drag);
    }
}

TEST_F(CameraControlTest, AStillTouchOrALoweredRifleTurnsNothing) {
    Start();
    Aim(true, false);
    Touch(engine::TouchPhase::Began, {100, 100});
    Touch(engine::TouchPhase::Stationary, {100, 100});
    Frames(5);
    EXPECT_EQ(control_->moveX, 0);
    Aim(false, false);
    Touch(engine::TouchPhase::Moved, {400, 400});
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->moveY, 0);
    EXPECT_TRUE(IsRest(Rotation()));
}

TEST_F(CameraControlTest, EachSliderSetsItsSensitivityAndShowsItToOneDecimalHalvesToEven) {
    const std::pair<float, const char*> cases[] = {{0.25f, "0.2"}, {0.35f, "0.4"}, {2.5f, "2.5"}, {3, "3"}, {1.96f, "2"}};
    Start();
    for (const auto& [value, shown] : cases) {
        control_->sensitivitySlider->SetValue(value);
        EXPECT_EQ(control_->cameraSensitivity, value);
        EXPECT_EQ(control_->sensitivityText->text, shown);
        control_->ss->SetValue(value);
        EXPECT_EQ(control_->swaySensitivity, value);
        EXPECT_EQ(control_->sst->text, shown);
    }
}

}  // namespace
