/*
 * Puts a Firearms weapon on a RifleArmsRig in a test world and checks firing, aiming, ammunition,
 * key shortcuts, sway and the timed effects. Boards are set up as targets, the rig is activated,
 * and then input or a direct call drives the weapon while Frames steps the world. Results are read
 * from the rig's solver, cameras, animator and light, from the weapon's own fields, and from the
 * recorded traces. What has to be in place from the weapon's first frame is set before Activate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RifleArmsRig.h"
#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/Firearms.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/TargetConfig.h"
#include "support/game/GameWorldFixture.h"

namespace {

class FirearmsTest : public GameWorldFixture {
protected:
    FirearmsTest() {
        // Three equal rows give the indices 0 to 2, so the weapon index 1 chosen on the next line
        // has a row to read.
        ReadCSV::gunConfig.assign(3, GunConfig{"test", 100, 0.8f, 1.4f, 1, 1});
        GameData::SetEquipingWeaponIndex(1);
        traces_.Clear();  // what making the rig published
    }
    // The frame between press and release lets the weapon see the key go down. No frame follows
    // the release, so a check right after Key sees the state that the press frame left.
    void Key(const std::string& name) {
        world_->inputFeed().KeyDown(name);
        Frames(1);
        world_->inputFeed().KeyUp(name);
    }
    // What content does: the fire button calls the operation by name.
    bool PressFire() { return engine::TypeOf<Firearms>().Call(firearms_, "Detection"); }

    // Order matters: firearms_ is bound to what rig_ equips, so rig_ must be declared first. Both
    // are built before the constructor body runs, which is why the body can clear the traces they
    // left.
    RifleArmsRig rig_{*world_};
    Firearms& firearms_ = rig_.Equip<Firearms>();
};

TEST_F(FirearmsTest, DetectionHandsTheHitCollidersOwnObjectToTheSolver) {
    // The face, at 30, stands in front of the body, at 40, and is its child. The ray meets the
    // face first, so a solver target of the body would mean the lookup had climbed to the parent.
    engine::GameObject& body = rig_.Board("Body", "TransTarget", 40, true);
    engine::GameObject& face = rig_.Board("Face", "Target", 30, false);
    face.transform().SetParent(&body.transform());
    rig_.Activate();
    const float viewBefore = rig_.gunCamera->fieldOfView;
    const float scopeBefore = rig_.scopeCamera->fieldOfView;

    ASSERT_TRUE(PressFire());
    EXPECT_EQ(rig_.solver->target.Get(), &face);  // not the object with the TargetConfig
    EXPECT_EQ(rig_.solver->returnPoiont.z, 30);
    // A shot only hands its target to the solver: nothing goes out on the bus, the permission to
    // fire stays on and neither camera zooms.
    EXPECT_TRUE(traces_.Records("bus").empty());
    EXPECT_TRUE(GameManager::single().isFire);
    EXPECT_EQ(rig_.gunCamera->fieldOfView, viewBefore);
    EXPECT_EQ(rig_.scopeCamera->fieldOfView, scopeBefore);
}

TEST_F(FirearmsTest, DetectionThatMeetsNoTargetDoesNothingAtAll) {
    rig_.Board("Aim board", "TransTarget", 30, true);  // the training aim is on "Target" only
    rig_.Activate();
    // Counted after Activate, so that lines logged while the rig starts up are not blamed on the
    // shot.
    const std::size_t logLines = traces_.Count("log");
    ASSERT_TRUE(PressFire());
    EXPECT_FALSE(rig_.solver->target);
    EXPECT_TRUE(traces_.Records("bus").empty());
    EXPECT_EQ(traces_.Count("log"), logLines);
    EXPECT_TRUE(rig_.gunCamera->gameObject().activeSelf());
}

TEST_F(FirearmsTest, DetectionWithoutARayCameraLogsInsteadOfCrashing) {
    firearms_.camera = nullptr;
    // With a target in front of the rig, the missing camera is the one reason left for the solver
    // to get none.
    rig_.Board("Face", "Target", 30, false);
    rig_.Activate();
    firearms_.Detection();
    EXPECT_FALSE(rig_.solver->target);
    EXPECT_TRUE(traces_.Contains("log", "needs a camera and a BulletDemo"));
}

TEST_F(FirearmsTest, ThePointerNeitherAimsNorFires) {
    rig_.Board("Face", "Target", 30, false);
    rig_.Activate();
    const float view = rig_.gunCamera->fieldOfView;
    world_->inputFeed().PointerDown({640, 360});
    // At 60 frames a second this holds the pointer for about 0.67 s, long enough for a raise or a
    // zoom to show if the press started one.
    Frames(40);
    world_->inputFeed().PointerUp({640, 360});
    Frames(1);
    EXPECT_FALSE(firearms_.isAiming);
    EXPECT_EQ(rig_.gunCamera->fieldOfView, view);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(firearms_.currentAmmo, 5);
    EXPECT_FALSE(rig_.solver->target);
}

TEST_F(FirearmsTest, TheTrainingRaiseCountsAsOpeningUntilItHasPlayedThrough) {
    // The flag is set to `before`, the clip is placed at `time` (1.0 is its end) and one frame
    // runs. At 0.9 the flag goes on, at 1.2 it goes off, and at exactly 1.0 it keeps whichever
    // value it had, hence the two rows for that time.
    struct Case {
        float time;
        bool before, after;
    };
    const Case cases[] = {
        {0.9f, false, true},
        {1.2f, true, false},
        {1.0f, true, true},  // exactly at the end nothing changes
        {1.0f, false, false},
    };
    rig_.Activate();
    for (const Case& c : cases) {
        firearms_.isOpeningScope = c.before;
        rig_.animator->Play("Aim In", 0, c.time);
        Frames(1);
        EXPECT_EQ(firearms_.isOpeningScope, c.after) << c.time;
    }
}

TEST_F(FirearmsTest, AnEmptyMagazineIsFlaggedWithoutTouchingTheAnimatorParameter) {
    rig_.Activate();
    // The parameter is switched on while rounds remain. That outOfAmmo stays false shows it
    // follows currentAmmo, and that the parameter stays true shows the weapon does not write it.
    rig_.animator->SetBool("Out Of Ammo", true);
    Frames(1);
    EXPECT_FALSE(firearms_.outOfAmmo);
    EXPECT_TRUE(rig_.animator->GetBool("Out Of Ammo"));
    firearms_.currentAmmo = 0;
    Frames(1);
    EXPECT_TRUE(firearms_.outOfAmmo);
}

TEST_F(FirearmsTest, TheShortcutsWorkAsOnTheSniperRifle) {
    rig_.Activate();
    // The keys are pressed in one run, so each acts on the state left by the one before: E comes
    // after 4 has slowed time to a tenth.
    firearms_.currentAmmo = 2;
    Key("R");
    EXPECT_EQ(firearms_.currentAmmo, 5);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Reload Open");
    Key("4");
    EXPECT_EQ(engine::Time::timeScale(), 0.1f);
    Key("E");
    EXPECT_TRUE(firearms_.holstered);
    EXPECT_TRUE(rig_.animator->GetBool("Holster"));
}

TEST_F(FirearmsTest, TheWeaponSwaysAfterTheFrame) {
    firearms_.weaponSway = true;
    rig_.Activate();
    const engine::Vector3 rest = firearms_.initialSwayPosition;
    // The first move gives the sway a pointer position to measure from; the second is then a step
    // of 100 to the right.
    world_->inputFeed().PointerMove({640, 360});
    Frames(1);
    world_->inputFeed().PointerMove({740, 360});
    Frames(1);
    // The arms move against the pointer, and by one frame's share: 0.06 * 4/60 = 0.004 below the
    // rest position on x.
    EXPECT_FLOAT_EQ(rig_.arms->transform().localPosition().x, rest.x - 0.06f * (4.0f / 60.0f));
}

TEST_F(FirearmsTest, TheEffectRoutinesFlashTheLightAndDropACasingOnTime) {
    std::string error;
    // Any template can serve as the casing. This one is found again below by its name, so no other
    // object called BulletHole may exist here.
    firearms_.Prefabs.casingPrefab = engine::TemplateRef(world_->content().FindTemplate("BulletHole", error));
    ASSERT_TRUE(firearms_.Prefabs.casingPrefab) << error;
    engine::GameObject* port = engine::GameObject::Create("Ejection Port");
    port->transform().SetPosition({1, 2, 3});
    firearms_.Spawnpoints.casingSpawnPoint = &port->transform();
    // The two delays end on different frames: the light goes off after 3 frames (0.05 s), the
    // casing drops after 6 (0.1 s). The check between them can therefore tell the routines apart.
    firearms_.Spawnpoints.casingDelayTimer = 0.1f;
    firearms_.lightDuration = 0.05f;
    rig_.Activate();

    firearms_.StartCoroutine(firearms_.MuzzleFlashLight());
    firearms_.StartCoroutine(firearms_.CasingDelay());
    // No frame has run yet: a coroutine runs up to its first wait as soon as it is started.
    EXPECT_TRUE(rig_.light->enabled());
    Frames(3);  // 0.05 s
    EXPECT_FALSE(rig_.light->enabled());
    EXPECT_EQ(engine::GameObject::Find("BulletHole"), nullptr);
    Frames(3);  // 0.1 s
    const engine::GameObject* casing = engine::GameObject::Find("BulletHole");
    ASSERT_NE(casing, nullptr);
    EXPECT_EQ(casing->transform().position(), (engine::Vector3{1, 2, 3}));
}

TEST_F(FirearmsTest, ACasingWithoutTemplateOrSpawnPointIsLeftOutWithALogLine) {
    rig_.Activate();
    firearms_.StartCoroutine(firearms_.CasingDelay());
    Frames(1);
    EXPECT_TRUE(traces_.Contains("log", "no casing template or spawn point"));
}

}  // namespace
