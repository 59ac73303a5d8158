#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/ConfigTableReader.h"
#include "game/data/GameData.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"

namespace {

// The scope's picture at 1280x720: a circle of radius 0.47 x 720 pixels whose diameter spans
// the scope camera's 55 degrees narrowed by the eye's zoom (the eye's view over 57 degrees).
constexpr float kPictureRadius = 0.47f * 720;
constexpr float kScopeView = 55;
constexpr float kEyeRestView = 57;

// The angle between the picture's centre and a point `pixels` off it, in a picture of that view.
float PictureAngle(float pixels, float pictureView) {
    return std::atan(pixels * std::tan(pictureView * 0.5f * engine::kDegToRad) / kPictureRadius) * engine::kRadToDeg;
}

// The view with its touch camera, a rifle whose aim flags the test sets by hand, its eye and
// scope cameras (the eye zoomed in for a 5x picture), and the two sliders with their texts,
// bound as the scene binds them.
class CameraControlTest : public GameWorldFixture {
protected:
    static constexpr float kMagnification = 5;

    CameraControlTest() {
        ReadCSV::gunConfig.assign(3, GunConfig{"test", 100, 1, 1, 2, 3});
        GameData::SetEquipingWeaponIndex(1);

        engine::GameObject* rifleObject = engine::GameObject::Create("Rifle");
        rifle_ = rifleObject->AddComponent<BoltActionSniperRifle>();
        rifle_->SetEnabled(false);  // its flags stay as the test sets them
        eye_ = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
        eye_->fieldOfView = kEyeRestView / kMagnification;
        rifle_->gunCamera = eye_;
        scope_ = engine::GameObject::Create("Scope")->AddComponent<engine::Camera>();
        scope_->fieldOfView = kScopeView;
        rifle_->camera = scope_;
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
    // A frame of 1 / rate seconds, with what the finger does in it.
    void TouchAt(int framesPerSecond, engine::TouchPhase phase, engine::Vector2 at) {
        world_->inputFeed().TouchEvent(0, phase, at);
        world_->Step(1.0f / static_cast<float>(framesPerSecond));
    }
    engine::Quaternion Rotation() const { return view_->transform().localRotation(); }
    static bool IsRest(engine::Quaternion q) { return std::abs(q.w) > 1 - 1e-6f; }
    // The view's yaw, degrees, from -180 to 180.
    float Yaw() const {
        const float yaw = Rotation().EulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    float PictureView() const { return kScopeView * eye_->fieldOfView / kEyeRestView; }

    BoltActionSniperRifle* rifle_ = nullptr;
    engine::Camera* eye_ = nullptr;
    engine::Camera* scope_ = nullptr;
    engine::GameObject* view_ = nullptr;
    CameraControl* control_ = nullptr;
};

TEST_F(CameraControlTest, EnablingReadsTheRiflesSensitivitiesAndEveryEnableOrDisableZeroesTheAngles) {
    // Any value other than -10 would do here: the check below then shows that activation
    // overwrites what was set before.
    control_->a = -3;
    Start();
    EXPECT_EQ(control_->cameraSensitivity, 2);
    EXPECT_EQ(control_->swaySensitivity, 3);
    EXPECT_EQ(control_->a, -10);  // the limits are fixed when it first becomes active
    EXPECT_EQ(control_->d, 10);

    // Changes the equipped row while the camera is live. The new value 4 is picked up when the
    // component is enabled again.
    ReadCSV::gunConfig[1].CS = 4;
    control_->moveX = 5;
    control_->moveY = -5;
    control_->SetEnabled(false);
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->moveY, 0);
    // Written while the component is disabled, so the zero after enabling cannot be left over from
    // the disabling.
    control_->moveX = 5;
    control_->SetEnabled(true);
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->cameraSensitivity, 4);
}

TEST_F(CameraControlTest, ANewTouchSnapsTheViewToRestButTurnsNothingWhileTheScopeOpens) {
    Start();
    // Tilts the view away from rest first, otherwise the snap could not be told from a view that
    // had not moved.
    view_->transform().SetLocalEulerAngles({3, 4, 0});
    control_->moveX = 2;
    Aim(true, true);
    Touch(engine::TouchPhase::Began, {100, 100});
    EXPECT_TRUE(IsRest(Rotation()));
    EXPECT_EQ(control_->originalTouchPos, (engine::Vector2{100, 100}));
    EXPECT_EQ(control_->moveX, 2);  // the kept angle survives the snap
    // A 300 pixel drag would add 300 / 3 / 60 * 2 = 3.33 degrees if the opening scope did not hold
    // it back.
    Touch(engine::TouchPhase::Moved, {400, 100});
    EXPECT_EQ(control_->moveX, 2);
    EXPECT_TRUE(IsRest(Rotation()));
}

// A drag of N pixels turns the aim by the angle N pixels span of the picture off its centre,
// whatever the scope: the picture follows the finger. Dragging up tilts the view up.
TEST_F(CameraControlTest, ADragTurnsTheAimByTheAngleItsPixelsSpanOfTheScopesPicture) {
    ReadCSV::gunConfig[1].CS = 1;
    Start();
    Aim(true, false);
    for (const float magnification : {2.5f, 5.0f, 10.0f, 20.0f}) {
        eye_->fieldOfView = kEyeRestView / magnification;
        control_->moveX = 0;
        control_->moveY = 0;
        Touch(engine::TouchPhase::Began, {100, 100});
        Touch(engine::TouchPhase::Moved, {160, 70});
        Touch(engine::TouchPhase::Moved, {200, 50});
        EXPECT_EQ(control_->moveDirection, (engine::Vector2{40, -20})) << magnification << "x";
        const float across = PictureAngle(100, PictureView()), up = PictureAngle(50, PictureView());
        EXPECT_NEAR(control_->moveX, across, 0.002f * across) << magnification << "x";
        EXPECT_NEAR(control_->moveY, up, 0.002f * up) << magnification << "x";
        Touch(engine::TouchPhase::Ended, {200, 50});
    }
}

// The drag's angle does not depend on the frame rate, and the view settles on it within a quarter
// second: it eases there, with 95 % of the way behind it by then at the slowest follow a rifle has.
TEST_F(CameraControlTest, TheSameDragTurnsAsFarAtAnyFrameRateAndTheViewSettlesWithinAQuarterSecond) {
    constexpr float kSlowestFollow = 0.8f;
    ReadCSV::gunConfig[1].CS = 1;
    ReadCSV::gunConfig[1].SS = kSlowestFollow;
    Start();
    Aim(true, false);
    const float expected = PictureAngle(100, PictureView());
    for (const int rate : {30, 60, 144}) {
        view_->transform().SetLocalRotation(engine::Quaternion::Identity());
        control_->moveX = 0;
        TouchAt(rate, engine::TouchPhase::Began, {600, 300});
        for (int step = 1; step <= 5; ++step) TouchAt(rate, engine::TouchPhase::Moved, {600.0f + 20 * step, 300});
        EXPECT_NEAR(control_->moveX, expected, 0.002f * expected) << rate << " fps";
        const float afterDrag = Yaw();
        EXPECT_LT(afterDrag, 0.95f * expected) << rate << " fps: the view eases, it does not jump";
        const int quarterSecond = static_cast<int>(std::ceil(0.25f * static_cast<float>(rate)));
        for (int frame = 0; frame < quarterSecond; ++frame) TouchAt(rate, engine::TouchPhase::Stationary, {700, 300});
        EXPECT_GE(Yaw(), 0.95f * expected) << rate << " fps";
        EXPECT_LE(Yaw(), expected * 1.0001f) << rate << " fps";
        TouchAt(rate, engine::TouchPhase::Ended, {700, 300});
    }
}

TEST_F(CameraControlTest, ThePlayersAimSettingScalesTheDragAtOnceAndLeavesTheRiflesSensitivity) {
    const std::pair<int, float> cases[] = {{100, 1}, {50, 0.5f}, {200, 2}};
    Start();
    Aim(true, false);
    // The rifle's sensitivity of 2 turns twice as far as the picture moves under the finger.
    const float rifleDrag = 2 * PictureAngle(60, PictureView());
    for (const auto& [percent, scale] : cases) {
        PlayerSettings::SetAimSensitivity(percent);  // while the camera is live
        control_->moveX = 0;
        Touch(engine::TouchPhase::Began, {100, 100});
        Touch(engine::TouchPhase::Moved, {160, 100});
        EXPECT_NEAR(control_->moveX, rifleDrag * scale, 0.002f * rifleDrag * scale) << percent << " %";
        EXPECT_EQ(control_->cameraSensitivity, 2) << "the rifle's own value stays at " << percent << " %";
        Touch(engine::TouchPhase::Ended, {160, 100});
    }
}

TEST_F(CameraControlTest, DraggingFarStopsAtTenDegreesOnEachAxis) {
    struct Case {
        engine::Vector2 drag;
        float moveX, moveY;
    };
    // Unlimited, 9000 pixels would turn 9000 / 3 / 60 * 2 = 100 degrees, ten times the limit.
    // Dragging up lowers the pitch value, so the vertical cases have opposite signs.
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

TEST_F(CameraControlTest, WithoutAScopeCameraThereIsNoPictureToFollowAndADragTurnsNothing) {
    rifle_->camera = nullptr;
    Start();
    Aim(true, false);
    Touch(engine::TouchPhase::Began, {100, 100});
    Touch(engine::TouchPhase::Moved, {400, 400});
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->moveY, 0);
    EXPECT_TRUE(IsRest(Rotation()));
}

TEST_F(CameraControlTest, AStillTouchOrALoweredRifleTurnsNothing) {
    Start();
    Aim(true, false);
    Touch(engine::TouchPhase::Began, {100, 100});
    Touch(engine::TouchPhase::Stationary, {100, 100});
    Frames(5);
    EXPECT_EQ(control_->moveX, 0);
    // The finger stays down while the rifle is lowered, so the drag that follows belongs to a
    // touch that began during aiming and must still be ignored.
    Aim(false, false);
    Touch(engine::TouchPhase::Moved, {400, 400});
    EXPECT_EQ(control_->moveX, 0);
    EXPECT_EQ(control_->moveY, 0);
    EXPECT_TRUE(IsRest(Rotation()));
}

TEST_F(CameraControlTest, EachSliderSetsItsSensitivityAndShowsItToOneDecimalHalvesToEven) {
    // 0.25 is 2.5 tenths and goes to the even 2; 0.35 is 3.5 tenths and goes to 4. Plain
    // one-decimal printing would show 0.3 for the second, because the nearest float lies just
    // below 0.35. The last two cases show that a zero decimal is dropped.
    const std::pair<float, const char*> cases[] = {{0.25f, "0.2"}, {0.35f, "0.4"}, {2.5f, "2.5"}, {3, "3"}, {1.96f, "2"}};
    Start();
    for (const auto& [value, shown] : cases) {
        // The checks follow without a frame between, so the slider must call the camera from
        // within SetValue.
        control_->sensitivitySlider->SetValue(value);
        EXPECT_EQ(control_->cameraSensitivity, value);
        EXPECT_EQ(control_->sensitivityText->text, shown);
        control_->ss->SetValue(value);
        EXPECT_EQ(control_->swaySensitivity, value);
        EXPECT_EQ(control_->sst->text, shown);
    }
}

// The rifles' handling keeps the picture under the finger within a fifth either way, and even
// the slowest follow settles a drag within a quarter second.
class ShippedRifleHandlingTest : public GameWorldFixture {};

TEST_F(ShippedRifleHandlingTest, EveryRifleTurnsCloseToTheFingerAndFollowsQuickly) {
    std::vector<GunConfig> rifles;
    const auto read = ConfigTableReader::ReadGunConfig("GunConfig", ReadCSV::ReadTextAsset("GunConfig"), rifles);
    ASSERT_EQ(read.error, "");
    ASSERT_FALSE(rifles.empty());
    for (const GunConfig& rifle : rifles) {
        EXPECT_GE(rifle.CS, 0.8f) << rifle.Sniper;
        EXPECT_LE(rifle.CS, 1.2f) << rifle.Sniper;
        EXPECT_GE(rifle.SS, 0.8f) << rifle.Sniper;
    }
}

}  // namespace
