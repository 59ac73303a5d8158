/*
 * Checks the ballistics solver by handing it a ray hit and a target object and comparing the
 * landing point it computes. Flight time t is distance over the rifle's velocity; the drop is
 * (wind * sin * t + t * t / 2) * 0.99 and the drift is wind * cos * t * 0.99. Wind, velocity and
 * pointer direction are static values, so the tests set them before Fire. Most call Fire without
 * stepping a frame, since the first frame runs the solver's start, which replaces the wind with
 * the room's and collects the targets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/inspect/Inspector.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/modes/pvp/RoomManager.h"
#include "sdk/haptics/Haptics.h"
#include "support/game/GameWorldFixture.h"

namespace {

// A solver at the origin with rifles of known velocity, and a target object at a given depth.
class BulletDemoTest : public GameWorldFixture {
protected:
    BulletDemoTest() {
        // Ten rows with a velocity of 100 make t simply the distance over 100, and leave index 42
        // without a row.
        ReadCSV::gunConfig.assign(10, GunConfig{"test", 100, 1, 1, 1, 1});
        GameData::SetEquipingWeaponIndex(1);
        arms_ = engine::GameObject::Create(std::string(BulletDemo::kArmsObjectName));
        solver_ = arms_->AddComponent<BulletDemo>();
        solver_->playerPos = &arms_->transform();
        std::string error;
        solver_->spawnObj = engine::TemplateRef(world_->content().FindTemplate("Bullet", error));
    }

    engine::GameObject& TargetAt(engine::Vector3 position) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform().SetPosition(position);
        target->AddComponent<TargetConfig>();
        return *target;
    }

    // The arrow angle whose converted wind direction is `degrees`.
    static void SetWindDirection(float degrees) { Pvp::RoomManager::currentPointerDirection = 90.0f - degrees; }

    engine::GameObject* arms_ = nullptr;
    BulletDemo* solver_ = nullptr;
};

TEST_F(BulletDemoTest, WorkedExampleComesOutToTheDigit) {
    BulletDemo::ValueWind = 3;
    SetWindDirection(30);
    engine::GameObject& target = TargetAt({0, 0, 200});
    // With t = 2 and a wind of 3 at 30 degrees, DV is -(3 * 0.5 * 2 + 2) * 0.99 = -4.95 and DH is
    // -(3 * 0.866 * 2) * 0.99 = -5.144. Both are negative and are subtracted from the hit point,
    // which moves it up and along x.
    solver_->Fire({0, 0, 200}, &target);

    EXPECT_EQ(solver_->AngleWind, 30);
    EXPECT_FLOAT_EQ(solver_->DistanceTarget, 200);
    EXPECT_EQ(engine::FormatInspectValue(solver_->DV), "-4.95");
    EXPECT_EQ(engine::FormatInspectValue(solver_->DH), "-5.144191");
    EXPECT_FLOAT_EQ(solver_->DH, -5.1441908f);
    // The landing point lies further along x by the drift and higher by the drop.
    EXPECT_FLOAT_EQ(solver_->returnPoiont.x, 5.1441908f);
    EXPECT_FLOAT_EQ(solver_->returnPoiont.y, 4.95f);
    EXPECT_FLOAT_EQ(solver_->returnPoiont.z, 200);
}

TEST_F(BulletDemoTest, WithoutWindOnlyTheDropRemainsStraightUp) {
    for (const float direction : {0.0f, 45.0f, 200.0f}) {
        // With no wind both wind terms vanish whatever the direction, so the three angles must
        // give the same result. The arms and the target share x and y, which keeps the distance at
        // 200.
        BulletDemo::ValueWind = 0;
        SetWindDirection(direction);
        arms_->transform().SetPosition({1, 2, 0});
        engine::GameObject& target = TargetAt({1, 2, 200});
        solver_->Fire({1, 2, 200}, &target);
        EXPECT_FLOAT_EQ(solver_->returnPoiont.x, 1) << direction;
        EXPECT_FLOAT_EQ(solver_->returnPoiont.y, 2 + 1.98f) << direction;  // (t*t) * 0.495 with t = 2
    }
}

TEST_F(BulletDemoTest, AnAngleBelowOneDegreeUsesSinZeroAndCosOne) {
    BulletDemo::ValueWind = 3;
    // The fraction is cut off, not rounded, so anything from 0 up to 1 degree becomes 0. The wind
    // then acts fully along x and adds nothing to the drop.
    Pvp::RoomManager::currentPointerDirection = 89.5f;  // converted angle 0.5, truncated to 0
    engine::GameObject& target = TargetAt({0, 0, 200});
    solver_->Fire({0, 0, 200}, &target);
    EXPECT_EQ(solver_->AngleWind, 0);
    EXPECT_TRUE(std::isfinite(solver_->DV) && std::isfinite(solver_->DH));
    EXPECT_FLOAT_EQ(solver_->DV, -(4 * 0.5f) * 0.99f);
    EXPECT_FLOAT_EQ(solver_->DH, -(3 * 2.0f) * 0.99f);
}

TEST_F(BulletDemoTest, TheSlowestRiflesTheGunTableAdmitsLandWithinBounds) {
    // The table admits muzzle velocities from 1; a slow rifle holds high, but never off to infinity.
    BulletDemo::ValueWind = 10;
    SetWindDirection(45);
    for (const float velocity : {2.5f, 1.0f}) {
        ReadCSV::gunConfig[1].VA = velocity;
        engine::GameObject& target = TargetAt({0, 0, 1000});
        solver_->Fire({0, 0, 1000}, &target);
        EXPECT_TRUE(std::isfinite(solver_->returnPoiont.x) && std::isfinite(solver_->returnPoiont.y)) << velocity;
        // At velocity 1, t is 1000 and the drop alone is 495000; the wind adds about 7000, which
        // stays below the bound.
        EXPECT_LT(std::fabs(solver_->returnPoiont.y), 1e6f) << velocity;
    }
    BulletDemo::ValueWind = 0;
    ReadCSV::gunConfig[1].VA = 2.5f;
    engine::GameObject& target = TargetAt({0, 0, 200});
    solver_->Fire({0, 0, 200}, &target);
    EXPECT_FLOAT_EQ(solver_->returnPoiont.y, 80 * 80 * 0.495f);  // t = 200 / 2.5
}

TEST_F(BulletDemoTest, TheLandingDepthIsTheTargetObjectsNotTheRayHit) {
    BulletDemo::ValueWind = 0;
    engine::GameObject& target = TargetAt({0, 0, 150});
    // The ray hit is half a unit nearer than the object's position, so the two candidates for the
    // depth can be told apart.
    solver_->Fire({0, 0, 149.5f}, &target);
    EXPECT_FLOAT_EQ(solver_->returnPoiont.z, 150);
}

TEST_F(BulletDemoTest, FiringTakesTheEquippedRiflesVelocityAndTicksTheHaptics) {
    ReadCSV::gunConfig[4].VA = 250;
    GameData::SetEquipingWeaponIndex(4);
    engine::GameObject& target = TargetAt({0, 0, 100});
    solver_->Fire({0, 0, 100}, &target);
    EXPECT_EQ(BulletDemo::ValueAwake, 250);
    EXPECT_EQ(traces_.Count("haptic"), 1u);
    EXPECT_EQ(solver_->target.Get(), &target);
}

TEST_F(BulletDemoTest, ARifleWithoutATableRowKeepsTheLastVelocityInsteadOfCrashing) {
    BulletDemo::ValueAwake = 120;
    // No row exists for this index, so Fire logs it and goes on with the velocity already stored.
    GameData::SetEquipingWeaponIndex(42);
    engine::GameObject& target = TargetAt({0, 0, 100});
    solver_->Fire({0, 0, 100}, &target);
    EXPECT_EQ(BulletDemo::ValueAwake, 120);
    EXPECT_TRUE(traces_.Contains("log", "no gun table row for rifle 42"));
}

TEST_F(BulletDemoTest, TheBulletIsLaunchedFromTheMuzzle) {
    arms_->transform().SetPosition({3, 1, -2});
    engine::GameObject& target = TargetAt({0, 0, 100});
    solver_->Fire({0, 0, 100}, &target);
    // Checked before any frame is stepped, so the bullet is still where it was created: a child of
    // the arms, at their position.
    ASSERT_EQ(arms_->transform().childCount(), 1u);
    const engine::Transform* bullet = arms_->transform().GetChild(0);
    EXPECT_EQ(bullet->gameObject().name(), "Bullet");
    EXPECT_EQ(bullet->position(), (engine::Vector3{3, 1, -2}));
}

TEST_F(BulletDemoTest, StartLatchesTheWindAndFindsTheActiveTargets) {
    Pvp::RoomManager::currentWindSpeed = 4.5f;
    SetWindDirection(120);
    engine::GameObject* targets = engine::GameObject::Create("Targets");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& target = TargetAt({float(i), 0, 50});
        target.transform().SetParent(&targets->transform());
        if (i == 2) target.SetActive(false);
    }
    // The first frame runs the start step, so the wind, the direction and the targets must be in
    // place before it. The third target is inactive and is left out of the list.
    Frames(1);
    EXPECT_EQ(BulletDemo::ValueWind, 4.5f);
    EXPECT_EQ(solver_->AngleWind, 120);
    EXPECT_EQ(solver_->targetsList.size(), 2u);

    Pvp::RoomManager::currentWindSpeed = 9;  // the match keeps the wind latched at start
    engine::GameObject& target = TargetAt({0, 0, 100});
    solver_->Fire({0, 0, 100}, &target);
    EXPECT_EQ(BulletDemo::ValueWind, 4.5f);
}

TEST_F(BulletDemoTest, FiringStopsEveryTargetAndMoveTargetStartsThemAgain) {
    engine::GameObject* targets = engine::GameObject::Create("Targets");
    std::vector<TargetConfig*> configs;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& target = TargetAt({float(i), 0, 50});
        target.transform().SetParent(&targets->transform());
        configs.push_back(target.GetComponent<TargetConfig>());
        configs.back()->isMove = true;
    }
    // Lets the solver collect the targets; Fire and MoveTarget work on that list.
    Frames(1);
    solver_->Fire({0, 0, 50}, &targets->transform().GetChild(0)->gameObject());
    for (TargetConfig* config : configs) EXPECT_FALSE(config->isMove);
    engine::DestroyImmediate(&configs[1]->gameObject());  // a target gone meanwhile is skipped
    solver_->MoveTarget();
    // configs[1] points to a destroyed component by now, so just the two survivors are looked at.
    EXPECT_TRUE(configs[0]->isMove);
    EXPECT_TRUE(configs[2]->isMove);
}

}  // namespace
