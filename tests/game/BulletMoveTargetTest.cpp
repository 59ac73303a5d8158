/*
 * Checks the bullet's flight and its three ways to end. The first frame sets the speed to the
 * launch distance over three and slows the game; when the camera's animation has played through,
 * the camera leaves the bullet and normal time returns. On arrival the square is shown to score
 * and the bullet goes shortly after, a wall ends it without a ring, and a contact tagged "Target"
 * removes bullet and camera together. The time scale changes in flight, so durations are measured
 * in game time, not in frames.
 */
#include <gtest/gtest.h>

#include "ShotRangeFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/system/Log.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/bullet/BulletMoveTarget.h"

namespace {

// Flight and Square go through Bullet() on each call, so they may be used only while the bullet
// exists. Obstacles come from WallAt, and their tag decides what a contact does.
class BulletMoveTargetTest : public ShotRangeFixture {
protected:
    BulletMoveTarget& Flight() const { return *Bullet()->GetComponent<BulletMoveTarget>(); }
    engine::GameObject& Square() const { return *Flight().square; }

    // A wall across the range at `depth`, thick enough that no frame of flight steps over it.
    engine::GameObject& WallAt(float depth) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetTag("Wall");
        wall->transform().SetPosition({0, 0, depth});
        wall->AddComponent<engine::BoxCollider>()->size = {20, 20, 0.5f};
        return *wall;
    }

    // A missing camera does not count as being on its own. Having no parent is the sign that the
    // bullet has let go of it.
    static bool CameraIsOnItsOwn(const engine::GameObject* camera) {
        return camera && camera->transform().parent() == nullptr;
    }
};

TEST_F(BulletMoveTargetTest, TheFlightTakesThreeSecondsOfGameTimeWhateverTheDistance) {
    for (const float depth : {40.0f, 120.0f, 300.0f}) {
        engine::GameObject& target = AddTarget("Target", {0, 0, depth});
        Settle();
        ShootAt(target, {0, 0});
        const double launched = engine::Time::timeAsDouble();
        const engine::Vector3 landing = solver_->returnPoiont;
        // Arrived: nearer than one frame's flight at normal speed, which the last frames fly at.
        FramesUntil([&] {
            // For a target at 120 the speed is about 40, so one frame at normal time covers about
            // 0.67, and the flight counts as arrived within that distance.
            const BulletMoveTarget& flight = Flight();
            return flight.moveSpeed > 0 &&
                   engine::Vector3::Distance(Bullet()->transform().position(), landing) < flight.moveSpeed / 60;
        });
        EXPECT_NEAR(engine::Time::timeAsDouble() - launched, 3.0, 1.0 / 60 + 1e-6) << depth;
        // Both have to be gone before the target is removed and the next depth begins, or the next
        // launch would find a bullet or camera of this one.
        FramesUntil([&] { return !Bullet() && !BulletCamera(); });
        engine::DestroyImmediate(&target);
    }
}

TEST_F(BulletMoveTargetTest, ItFliesInSlowMotionUntilItsCameraHasPlayedThroughThenTheCameraWatchesFromWhereItIs) {
    engine::GameObject& target = AddTarget("Target", {0, 0, 100});
    Settle();
    ShootAt(target, {0, 0});
    Frames(1);  // the bullet's first frame
    EXPECT_EQ(engine::Time::timeScale(), BulletMoveTarget::kFlightTimeScale);
    EXPECT_EQ(Flight().animator->speed, BulletMoveTarget::kCameraAnimatorSpeed);
    // The speed depends on the distance, about 33 for a target at 100, so that the flight takes
    // three seconds from any range.
    EXPECT_FLOAT_EQ(Flight().moveSpeed, engine::Vector3::Distance(arms_->transform().position(), solver_->returnPoiont) / 3);
    EXPECT_FALSE(Square().activeSelf());

    // Taken while the camera still belongs to the bullet. The pointer stays good after the
    // handover, because the camera then lives on without its parent.
    engine::GameObject* camera = BulletCamera();
    FramesUntil([&] { return CameraIsOnItsOwn(camera); });
    const engine::Animator& cameraAnimator = *camera->GetComponent<engine::Animator>();
    // A normalized time of 1 is one full pass of the clip, so anything above it means the
    // animation has played through.
    EXPECT_GT(cameraAnimator.GetNormalizedTime(0), 1);
    EXPECT_FALSE(cameraAnimator.enabled());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Flight().isCameraDistance);
    // It turns to the landing point and stays where the animation left it.
    const engine::Vector3 toLanding = (solver_->returnPoiont - camera->transform().position()).Normalized();
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(engine::Vector3::Dot(camera->transform().forward(), toLanding), 1, 1e-4);
    ASSERT_NE(Bullet(), nullptr);
}

TEST_F(BulletMoveTargetTest, OnArrivalTheSquareShowsAfterATenthAndTheBulletGoesAfterAnother) {
    engine::GameObject& target = AddTarget("Target", {0, 0, 60});
    Settle();
    ShootAt(target, {0, 0});
    const engine::Vector3 landing = solver_->returnPoiont;
    // Coming within spaceDistance of the landing point starts the clock, and both delays below are
    // measured from that frame: 0.1 s to the square and 0.2 s to the bullet's end.
    FramesUntil([&] { return engine::Vector3::Distance(Bullet()->transform().position(), landing) < Flight().spaceDistance; });
    const double within = engine::Time::timeAsDouble();
    FramesUntil([&] { return Square().activeSelf(); });
    EXPECT_NEAR(engine::Time::timeAsDouble() - within, 0.1, 1.0 / 60);
    FramesUntil([&] { return Bullet() == nullptr; });
    EXPECT_NEAR(engine::Time::timeAsDouble() - within, 0.2, 1.0 / 60);
}

TEST_F(BulletMoveTargetTest, ABulletWithoutATargetNeverMoves) {
    // A landing point of zero is what the bullet takes as having no target, so it is spawned
    // directly, without a shot to solve one.
    solver_->returnPoiont = engine::Vector3::Zero();
    arms_->transform().SetPosition({1, 2, 3});
    solver_->SpawnObject({});
    Frames(120);
    ASSERT_NE(Bullet(), nullptr);
    EXPECT_EQ(Bullet()->transform().position(), (engine::Vector3{1, 2, 3}));
}

TEST_F(BulletMoveTargetTest, ReEnablingABulletWithATargetFacesItAndSaysSo) {
    engine::GameObject& target = AddTarget("Target", {5, 0, 50});
    Settle();
    ShootAt(target, {0, 0});
    EXPECT_FALSE(traces_.Contains("log", "设置子弹移动速度！"));  // the launch sets the target after the first enable
    Frames(1);
    Flight().SetEnabled(false);
    // Turned by hand while disabled, so the facing checked below can only come from enabling it
    // again.
    Bullet()->transform().SetRotation(engine::Quaternion::Identity());
    Flight().SetEnabled(true);
    EXPECT_TRUE(traces_.Contains("log", "设置子弹移动速度！"));
    const engine::Vector3 toLanding = (solver_->returnPoiont - Bullet()->transform().position()).Normalized();
    EXPECT_NEAR(engine::Vector3::Dot(Bullet()->transform().forward(), toLanding), 1, 1e-4);
}

TEST_F(BulletMoveTargetTest, AWallRestoresTheTimeScaleAtOnceAndEndsTheBulletAFifthOfASecondLater) {
    engine::GameObject& target = AddTarget("Target", {0, 0, 100});
    Settle();
    WallAt(20);
    ShootAt(target, {0, 0});
    engine::GameObject* camera = BulletCamera();
    // The slow motion is set in this frame. Without it the scale could still be 1 and the wait
    // below would end before the bullet had reached the wall.
    Frames(1);
    FramesUntil([&] { return engine::Time::timeScale() == 1; });
    const double hit = engine::Time::timeAsDouble();
    EXPECT_TRUE(CameraIsOnItsOwn(camera));
    EXPECT_FALSE(camera->GetComponent<engine::Animator>()->enabled());
    // The wall stands at 20, so a bullet still short of 25 shows that the contact restored the
    // time scale, not the end of the camera's animation.
    EXPECT_LT(Bullet()->transform().position().z, 25);
    FramesUntil([&] { return Bullet() == nullptr; });
    EXPECT_NEAR(engine::Time::timeAsDouble() - hit, 0.2, 1.0 / 60);
    // The square came down over the bullseye in x-y, but the wall stopped the bullet short of it.
    EXPECT_EQ(solver_->computerScoreList, std::vector<int>{0});
}

TEST_F(BulletMoveTargetTest, ATargetContactEndsTheBulletAndItsCameraAtOnceWithoutMovingTheTargets) {
    engine::GameObject& target = AddTarget("Target", {0, 0, 100});
    auto& config = *BodyOf(target).GetComponent<TargetConfig>();
    config.isMove = true;
    Settle();
    engine::GameObject& block = WallAt(30);
    // The retagged block stands in the path at 30, well in front of the real target at 100.
    block.SetTag("Target");
    manager_->isFire = false;
    ShootAt(target, {0, 0});
    EXPECT_FALSE(config.isMove);
    FramesUntil([&] { return Bullet() == nullptr; }, 2);
    EXPECT_EQ(BulletCamera(), nullptr);  // still a child of the bullet: it went too
    // At 100 units in three seconds the block at 30 is reached after about 0.9 s, long before a
    // regular arrival.
    EXPECT_LT(engine::Time::timeAsDouble(), 1.5);
    Frames(300);
    // The targets are otherwise started again when the bullet camera ends its zoom. This camera
    // went with the bullet, so they stay still.
    EXPECT_FALSE(config.isMove);
    EXPECT_TRUE(manager_->isFire);  // the view and the permission come back all the same
    EXPECT_TRUE(solver_->computerScoreList.empty());  // the hidden square never scored
}

TEST_F(BulletMoveTargetTest, ContactsWithOtherTagsChangeNothing) {
    engine::GameObject& target = AddTarget("Target", {0, 0, 100});
    Settle();
    WallAt(30).SetTag("Untagged");
    ShootAt(target, {0, 0});
    Frames(150);  // 1.25 s of game time: past the block, the camera still playing
    EXPECT_EQ(engine::Time::timeScale(), BulletMoveTarget::kFlightTimeScale);
    // In 1.25 s of a three-second flight the bullet covers about 42 of 100 units, so it must be
    // well past the block at 30.
    EXPECT_GT(Bullet()->transform().position().z, 31);
}

}  // namespace
