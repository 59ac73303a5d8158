/*
 * Follows the bullet's camera from the shot until it removes itself, and checks what it gives back
 * and when. The constructor sets up one moving target and a separate player's view; each test
 * fires with ShootAt and then steps frames until the bullet or its camera is gone. The expected
 * order is the zoom, then the targets set moving again, and a linger later the view and the
 * permission to fire. Watcher and Lens dereference BulletCamera(), so they may be called only
 * while that camera exists.
 */
#include <gtest/gtest.h>

#include "ShotRangeFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/bullet/BulletClearSelf.h"

namespace {

// One moving target, shot dead centre, with the player's view on a rifle elsewhere in the scene.
class BulletClearSelfTest : public ShotRangeFixture {
protected:
    BulletClearSelfTest() {
        target_ = &AddTarget("Target", {0, 0, 80});
        config_ = BodyOf(*target_).GetComponent<TargetConfig>();
        config_->isMove = true;
        engine::GameObject* view = engine::GameObject::Create("GunCamera");
        gunCamera_ = view->AddComponent<engine::Camera>();
        rifle_ = engine::GameObject::Create("Rifle")->AddComponent<BoltActionSniperRifle>();
        rifle_->gunCamera = gunCamera_;
        Settle();
        manager_->isFire = false;  // as the rifle leaves it after a hit
    }

    BulletClearSelf& Watcher() const { return *BulletCamera()->GetComponent<BulletClearSelf>(); }
    engine::Camera& Lens() const { return *BulletCamera()->GetComponent<engine::Camera>(); }

    engine::GameObject* target_ = nullptr;
    TargetConfig* config_ = nullptr;
    engine::Camera* gunCamera_ = nullptr;
    BoltActionSniperRifle* rifle_ = nullptr;
};

TEST_F(BulletClearSelfTest, TheBulletTakesThePlayersViewAndItsCameraKnowsWhereItCameFrom) {
    ShootAt(*target_, {0, 0});
    EXPECT_FALSE(gunCamera_->gameObject().activeSelf());
    EXPECT_EQ(Watcher().gunCam.Get(), gunCamera_);
    EXPECT_NE(Watcher().bullet.Get(), nullptr);
    Frames(1);
    EXPECT_TRUE(Watcher().isParent);
    EXPECT_EQ(Watcher().parent.Get(), Bullet());
    EXPECT_EQ(Watcher().selfCamera.Get(), &Lens());
}

TEST_F(BulletClearSelfTest, AfterTheBulletTheCameraZoomsToFiveAndGoesASecondLaterGivingEverythingBack) {
    ShootAt(*target_, {0, 0});
    FramesUntil([&] { return Bullet() == nullptr; });
    engine::GameObject* camera = BulletCamera();
    // The start is read after the bullet has gone because the zoom narrows from whatever value the
    // lens has then.
    const float start = Lens().fieldOfView;
    ASSERT_GT(start, BulletClearSelf::kZoomedFieldOfView);
    Frames(30);
    // changeSpeed is an amount per second, so 30 frames of 1/60 s take off half of it.
    EXPECT_NEAR(start - Lens().fieldOfView, 30 * Watcher().changeSpeed / 60.0f, 1e-3);
    EXPECT_FALSE(config_->isMove);  // the targets wait for the zoom

    FramesUntil([&] { return !Watcher().isParent; });
    const double zoomed = engine::Time::timeAsDouble();
    EXPECT_LE(Lens().fieldOfView, BulletClearSelf::kZoomedFieldOfView);
    // The zoom ends on the first frame at or under the limit and is not set back to it, so it may
    // overshoot by less than one frame's step.
    EXPECT_GT(Lens().fieldOfView, BulletClearSelf::kZoomedFieldOfView - Watcher().changeSpeed / 60.0f);
    EXPECT_TRUE(config_->isMove);
    EXPECT_FALSE(gunCamera_->gameObject().activeSelf());
    EXPECT_FALSE(manager_->isFire);

    FramesUntil([&] { return BulletCamera() == nullptr; });
    // The linger counts from the frame in which isParent turned false, give or take one frame.
    EXPECT_NEAR(engine::Time::timeAsDouble() - zoomed, BulletClearSelf::kLingerSeconds, 1.0 / 60);
    EXPECT_NE(camera, nullptr);
    EXPECT_TRUE(gunCamera_->gameObject().activeSelf());
    EXPECT_TRUE(manager_->isFire);
}

TEST_F(BulletClearSelfTest, WithoutASolverTheCameraStillGoesButNothingStartsTheTargets) {
    ShootAt(*target_, {0, 0});
    // The targets are restarted through this handle, so they stay still without it, while isFire
    // comes back by another way.
    Watcher().bullet.Reset();
    FramesUntil([&] { return BulletCamera() == nullptr; });
    EXPECT_FALSE(config_->isMove);
    EXPECT_TRUE(manager_->isFire);
}

TEST_F(BulletClearSelfTest, AViewCameraGoneMeanwhileIsNoReasonToFail) {
    ShootAt(*target_, {0, 0});
    engine::DestroyImmediate(&gunCamera_->gameObject());
    FramesUntil([&] { return BulletCamera() == nullptr; });
    EXPECT_TRUE(manager_->isFire);
}

TEST_F(BulletClearSelfTest, AZoomThatStartsNarrowEndsAtOnce) {
    ShootAt(*target_, {0, 0});
    FramesUntil([&] { return Bullet() == nullptr; });
    Lens().fieldOfView = 4;
    // 4 is already under the limit, so one frame ends the zoom, and the lens is neither narrowed
    // further nor widened back to the limit.
    Frames(1);
    EXPECT_FALSE(Watcher().isParent);
    EXPECT_EQ(Lens().fieldOfView, 4);
}

}  // namespace
