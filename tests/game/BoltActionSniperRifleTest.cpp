/*
 * Steps a simulated world frame by frame with fed pointer and key events, and checks how the
 * rifle's aim, shot, ammunition, animation flags, sway and target hint follow. The fixture fills
 * the gun table and builds the arms rig inactive; a test changes settings first, then calls
 * Activate, because the rifle reads its table row when it is enabled. Input helpers feed an event
 * and step frames, after which the tests read the rifle's public fields, the animator, the two
 * cameras and the recorded traces. The equipped indices, the gun table and GameManager are global
 * state, so the tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RifleArmsRig.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "game/data/AccessibilitySettings.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"

namespace {

using Trace = std::vector<std::string>;
// Press and Release use this same point, so a shot involves no pointer movement; the weapon sway
// test measures its moves from here.
constexpr engine::Vector2 kCentre{640, 360};
// A fresh profile's red dot (2.5x in the shipped scope table) narrows the rest view of 57 degrees.
constexpr float kRedDotAimView = 57 / 2.5f;

class BoltActionSniperRifleTest : public GameWorldFixture {
protected:
    // Members are built before this body runs, so the rig and rifle already exist when the traces
    // are cleared. The table gets three rows so that index 1 has one while index 7, used by a
    // later test, has none.
    BoltActionSniperRifleTest() {
        ReadCSV::gunConfig.assign(3, GunConfig{"test", 100, 0.8f, 1.4f, 1, 1});
        GameData::SetEquipingWeaponIndex(1);
        traces_.Clear();  // what making the rig played and published
    }

    // Creates the arms and lets more than 1 / fireRate of game time pass, since a shot counts
    // only that long after the last one, and the last one is at time 0 to begin with.
    void Activate() {
        rig_.Activate();
        Frames(70);
    }

    // Only feeds the event. The rifle can't react until a frame is stepped, which Hold and
    // HoldUntilScopeOpen do afterwards.
    void Press() { world_->inputFeed().PointerDown(kCentre); }
    void Hold(int frames) {
        Press();
        Frames(frames);
    }
    void Release() {
        world_->inputFeed().PointerUp(kCentre);
        Frames(1);
    }
    // The key goes up after the frame, so the rifle sees it held for that one frame and the
    // release is left for the next frame stepped.
    void Key(const std::string& name) {
        world_->inputFeed().KeyDown(name);
        Frames(1);
        world_->inputFeed().KeyUp(name);
    }
    // Hold the pointer until the raise is past its opening part.
    void HoldUntilScopeOpen() {
        Press();
        // The bound of 120 frames, two seconds at 60 frames per second, turns a scope that fails
        // to open into a failed assertion instead of an endless loop.
        for (int i = 0; i < 120 && !rifle_.isLookingScope; ++i) Frames(1);
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on,
        // and its later expectations may fail as a consequence.
        ASSERT_TRUE(rifle_.isLookingScope);
        ASSERT_FALSE(rifle_.isOpeningScope);
    }
    // Returns after the single frame that handles the release, so callers see the state of the
    // shot's own frame. Anything that needs the animation finished must call UntilIdle next.
    void Shoot() {
        HoldUntilScopeOpen();
        Release();
    }
    // Step until the animator rests in "Idle" again after a shot or a reload.
    void UntilIdle() {
        // Gives up after 600 frames, ten seconds of game time, and lets the assertion report the
        // state the animator is stuck in.
        for (int i = 0; i < 600 && rig_.animator->GetCurrentStateName() != "Idle"; ++i) Frames(1);
        ASSERT_EQ(rig_.animator->GetCurrentStateName(), "Idle");
    }
    // The last argument gives the board a TargetConfig. Boards made with false have none, and an
    // aim ray that meets one of them counts as a miss.
    engine::GameObject& TargetAhead() { return rig_.Board("Target", "TransTarget", 50, true); }
    Trace Bus() const { return traces_.Records("bus"); }
    engine::Color ScopeColor() const { return rifle_.scopeRenderMaterial->color; }

    // Must stay declared before rifle_, whose initializer equips the rifle on this rig; members
    // are initialized in the order of declaration.
    RifleArmsRig rig_{*world_};
    BoltActionSniperRifle& rifle_ = rig_.Equip<BoltActionSniperRifle>();
};

// Aiming

TEST_F(BoltActionSniperRifleTest, HoldingRaisesAndZoomsAndPlaysTheAimSoundOnce) {
    Activate();
    // Starts away from the rest view of 57 to show that the zoom eases from wherever the camera
    // stands. A frame covers 15/60, a quarter, of the remaining distance: 60 goes to 50.7 and then
    // to 43.725 on the way to 22.8.
    rig_.gunCamera->fieldOfView = 60;
    Hold(1);
    EXPECT_TRUE(rifle_.isAiming);
    const float firstFrame = 60 + (kRedDotAimView - 60) * (15 * kFrameSeconds);
    EXPECT_FLOAT_EQ(rig_.gunCamera->fieldOfView, firstFrame);
    EXPECT_EQ(ScopeColor(), RifleArmsRig::kClear);
    EXPECT_TRUE(rig_.animator->GetBool("Aim"));
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Aim In");
    ASSERT_TRUE(rig_.mainSource->isPlaying());
    EXPECT_EQ(rig_.mainSource->clip, rifle_.SoundClips.aimSound);

    Frames(1);
    EXPECT_FLOAT_EQ(rig_.gunCamera->fieldOfView, firstFrame + (kRedDotAimView - firstFrame) * (15 * kFrameSeconds));
    EXPECT_GT(rig_.mainSource->time(), 0);  // not restarted while the aim lasts
}

// The equipped scope sets how far the view narrows: the rest view over the scope's magnification.
struct ScopeCase {
    int scope;
    float magnification;  // in the shipped scope table
};
// GoogleTest finds this by its name and signature and uses it to print the parameter in failure
// messages; without it the struct would show as raw bytes.
void PrintTo(const ScopeCase& c, std::ostream* out) { *out << "scope " << c.scope; }

class RifleScopeTest : public BoltActionSniperRifleTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(RifleScopeTest, TheAimViewFollowsTheEquippedScope) {
    GameData::SetEquipingScopeIndex(GetParam().scope);
    Activate();
    // With the 2.5x scope the target is 22.8, so the first frame gives 57 - 34.2 / 4 = 48.45. With
    // 20x the target is 2.85 and the first frame gives 43.4625.
    rig_.gunCamera->fieldOfView = 57;
    Hold(1);
    const float target = 57 / GetParam().magnification;
    EXPECT_FLOAT_EQ(rig_.gunCamera->fieldOfView, 57 + (target - 57) * (15 * kFrameSeconds));
    // A frame leaves three quarters of the distance, so after 121 frames the remainder is far
    // below the tolerance of 0.01.
    Frames(120);
    EXPECT_NEAR(rig_.gunCamera->fieldOfView, target, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Scopes, RifleScopeTest,
                         ::testing::Values(ScopeCase{0, 2.5f}, ScopeCase{1, 5}, ScopeCase{2, 10}, ScopeCase{3, 15},
                                           ScopeCase{4, 20}));

TEST_F(BoltActionSniperRifleTest, AimingIsRefusedWhileBusyOrWithoutFirePermission) {
    struct Case {
        const char* why;
        std::function<void(BoltActionSniperRifle&)> arrange;
    };
    const Case cases[] = {
        {"reloading", [](BoltActionSniperRifle& r) { r.isReloading = true; }},
        {"inspecting", [](BoltActionSniperRifle& r) { r.isInspecting = true; }},
        {"closing", [](BoltActionSniperRifle& r) { r.isClosingScope = true; }},
        {"no permission", [](BoltActionSniperRifle&) { GameManager::single().isFire = false; }},
    };
    Activate();
    for (const Case& c : cases) {
        // The permission is put back by hand, while the three rifle flags need no undoing: a frame
        // spent in the "Idle" state sets them to false again.
        GameManager::single().isFire = true;
        rig_.gunCamera->fieldOfView = 57;
        c.arrange(rifle_);
        // One frame is enough and a longer hold would blur the result, because the flag set by
        // hand is overwritten from the animator state once the aim check has used it.
        Hold(1);
        EXPECT_FALSE(rifle_.isAiming) << c.why;
        EXPECT_EQ(rig_.gunCamera->fieldOfView, 57) << c.why;
        EXPECT_FALSE(rig_.animator->GetBool("Aim")) << c.why;
        world_->inputFeed().PointerUp(kCentre);
        Frames(1);
    }
}

TEST_F(BoltActionSniperRifleTest, ReleasingWhileTheScopeOpensCancelsAndSkipsTheRestOfTheFrame) {
    TargetAhead();
    Activate();
    // Five frames leave the raise in its opening part, before the scope counts as open, which is
    // what makes the release a cancellation and not a shot.
    Hold(5);
    ASSERT_TRUE(rifle_.isOpeningScope);
    // Two rounds tell the outcomes apart: a reload would give 5, a shot would give 1, and an
    // ignored frame leaves 2.
    rifle_.currentAmmo = 2;
    world_->inputFeed().KeyDown("R");  // the reload key of the same frame goes unheard
    Release();

    EXPECT_TRUE(traces_.Contains("log", "Protectiopn"));
    EXPECT_TRUE(Bus().empty());
    EXPECT_EQ(rifle_.currentAmmo, 2);
    // The cancelled view jumps straight back to 57 instead of easing there as it does on the way
    // in.
    EXPECT_EQ(rig_.gunCamera->fieldOfView, 57);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(rig_.animator->GetBool("Aim"));
    EXPECT_FALSE(rifle_.isAiming);
    EXPECT_FALSE(rifle_.soundHasPlayed);
    EXPECT_EQ(ScopeColor(), RifleArmsRig::kFade);
}

// Firing

TEST_F(BoltActionSniperRifleTest, AReleaseOnATargetHandsTheHitToTheSolverAndTakesThePermission) {
    engine::GameObject& target = TargetAhead();
    engine::GameObject* player = engine::GameObject::Create("Sounds");
    // The object stays inactive until the sound list is filled, so that the manager already has
    // the list when it becomes active.
    player->SetActive(false);
    Sound shot;
    shot.name = "1Gun";
    player->AddComponent<AudioManager>()->sounds = {shot};
    player->SetActive(true);
    Activate();
    Shoot();

    EXPECT_EQ(Bus(), Trace{"PlayerFire"});  // the result comes later, from the solver
    EXPECT_EQ(rig_.solver->target.Get(), &target);
    EXPECT_EQ(rig_.solver->returnPoiont.z, 50);  // the landing depth is the target's
    // A hit leaves the permission withdrawn, because the outcome is still pending with the solver.
    // The miss tests below show it kept.
    EXPECT_FALSE(GameManager::single().isFire);
    EXPECT_EQ(rifle_.currentAmmo, 4);
    EXPECT_EQ(rig_.scopeCamera->fieldOfView, 55);
    EXPECT_EQ(rig_.gunCamera->fieldOfView, 57);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Aim Fire");
    EXPECT_FALSE(rifle_.isAiming);
    EXPECT_FALSE(rifle_.isLookingScope);
    EXPECT_EQ(ScopeColor(), RifleArmsRig::kFade);
    EXPECT_EQ(traces_.Records("sound"), Trace{"1Gun"});
    // An unsilenced shot loads its clip into the source but doesn't play it there; what is heard
    // is the named sound recorded above.
    EXPECT_EQ(rig_.shootSource->clip, rifle_.SoundClips.shootSound);
    EXPECT_FALSE(rig_.shootSource->isPlaying());
    EXPECT_EQ(rig_.muzzle->emittedCount(), 1);
}

TEST_F(BoltActionSniperRifleTest, AMissIsAnnouncedOnTheSameFrameAndAimingMayGoOn) {
    rig_.Board("Wall", "Default", 50, false);  // only "TransTarget" stops the aim
    Activate();
    HoldUntilScopeOpen();
    // Switched off by hand to show that the release turns the gun camera's object on again.
    rig_.gunCamera->gameObject().SetActive(false);
    Release();

    EXPECT_EQ(Bus(), (Trace{"PlayerFire", "PlayerBulletHit false 0"}));
    EXPECT_TRUE(rig_.gunCamera->gameObject().activeSelf());
    EXPECT_TRUE(GameManager::single().isFire);
    EXPECT_EQ(rig_.scopeCamera->fieldOfView, 55);
    EXPECT_EQ(rifle_.currentAmmo, 4);
}

TEST_F(BoltActionSniperRifleTest, WithoutAScopeCameraTheShotIsCountedButNotResolved) {
    // The scope camera supplies the aim ray. Without it the shot still costs a round and publishes
    // "PlayerFire", but no hit or miss follows and the solver gets no target.
    rifle_.camera = nullptr;
    TargetAhead();
    Activate();
    Shoot();
    EXPECT_TRUE(traces_.Contains("log", "未找到倍镜上的相机。"));
    EXPECT_EQ(Bus(), Trace{"PlayerFire"});
    EXPECT_FALSE(rig_.solver->target);
    EXPECT_TRUE(GameManager::single().isFire);
    EXPECT_EQ(rifle_.currentAmmo, 4);
}

// The board is on what the aim ray looks for, yet it has nothing the solver could work with, so
// the rifle logs the reason and announces a miss. That keeps the fire permission, and the player
// can shoot again.
TEST_F(BoltActionSniperRifleTest, AnAimRayOnATargetWithoutTargetConfigCountsAsAMiss) {
    rig_.Board("Bare", "TransTarget", 50, false);
    Activate();
    Shoot();
    EXPECT_EQ(Bus(), (Trace{"PlayerFire", "PlayerBulletHit false 0"}));
    EXPECT_TRUE(traces_.Contains("log", "no TargetConfig is on or below it"));
    EXPECT_TRUE(GameManager::single().isFire);
}

TEST_F(BoltActionSniperRifleTest, AReleaseTooSoonAfterACountedShotResolvesButKeepsTheRifleUp) {
    Activate();
    HoldUntilScopeOpen();
    // Puts the last shot at the present moment, so the release one frame later falls inside the 1
    // / fireRate wait. The wait guards the round, the recoil animation and the muzzle effect, but
    // not the events, which go out regardless.
    rifle_.lastFired = engine::Time::time();
    Release();

    EXPECT_EQ(Bus(), (Trace{"PlayerFire", "PlayerBulletHit false 0"}));
    EXPECT_EQ(rifle_.currentAmmo, 5);
    EXPECT_TRUE(rifle_.isAiming);
    EXPECT_TRUE(rig_.animator->GetBool("Aim"));
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Aim In");
    EXPECT_EQ(rig_.muzzle->emittedCount(), 0);
}

TEST_F(BoltActionSniperRifleTest, ASilencedShotPlaysItsOwnSoundAndNoNamedSound) {
    // The silencer swaps both sound paths: the shoot source now plays its own clip, and the named
    // sound of the unsilenced shot is left out.
    rifle_.silencer = true;
    Activate();
    Shoot();
    EXPECT_TRUE(rig_.shootSource->isPlaying());
    EXPECT_EQ(rig_.shootSource->clip, rifle_.SoundClips.silencerShootSound);
    EXPECT_TRUE(traces_.Records("sound").empty());
}

// The cases share one rig and have no target ahead, so the shots miss and the fire permission
// survives for the next case. A drawn 1 lets the enabled effects show, while a drawn 2 shows
// neither.
TEST_F(BoltActionSniperRifleTest, MuzzleEffectsFollowTheDrawOfTheFrameBefore) {
    struct Case {
        bool random;
        int draw;  // the only value the range allows
        bool sparks, flash;
        int muzzleCount;
        bool sparked;
    };
    const Case cases[] = {
        {false, 1, false, false, 1, false},  // without the draw the flash always shows
        {true, 1, true, true, 1, true},
        {true, 1, true, false, 0, true},
        {true, 2, true, true, 0, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        // The emission counters run on across the cases, so the counts before the shot are
        // subtracted to get this shot's share.
        const int muzzleBefore = rig_.muzzle->emittedCount();
        const int sparksBefore = rig_.sparks->emittedCount();
        rifle_.randomMuzzleflash = c.random;
        rifle_.minRandomValue = c.draw;
        // The upper bound is exclusive: a range from 1 to 2 can only draw 1. The many frames
        // stepped while the scope opens make sure the draw used by the shot already comes from
        // this range.
        rifle_.maxRandomValue = c.draw + 1;
        rifle_.enableSparks = c.sparks;
        rifle_.enableMuzzleFlash = c.flash;
        if (!rig_.arms->activeSelf()) Activate();
        Shoot();
        EXPECT_EQ(rig_.muzzle->emittedCount() - muzzleBefore, c.muzzleCount);
        const int sparked = rig_.sparks->emittedCount() - sparksBefore;
        if (c.sparked) {
            EXPECT_GE(sparked, rifle_.minSparkEmission);
            EXPECT_LT(sparked, rifle_.maxSparkEmission);
        } else {
            EXPECT_EQ(sparked, 0);
        }
        // Aiming is refused while the firing animation runs, so the next case has to wait for
        // "Idle" before it presses again.
        UntilIdle();
    }
}

// Ammunition

TEST_F(BoltActionSniperRifleTest, WithoutAutoReloadShotsCountBelowZeroAndStillFire) {
    Activate();
    rifle_.currentAmmo = 0;
    Shoot();
    EXPECT_EQ(rifle_.currentAmmo, -1);
    EXPECT_FALSE(rifle_.outOfAmmo);  // only exactly 0 is empty
    EXPECT_EQ(Bus().front(), "PlayerFire");
}

TEST_F(BoltActionSniperRifleTest, AutoReloadRefillsAfterItsDelayAndPlaysTheReload) {
    rifle_.autoReload = true;
    rifle_.autoReloadDelay = 0.5f;
    Activate();
    rifle_.currentAmmo = 0;
    // This frame notices the empty magazine and starts the delay. With the 27 that follow, 28
    // frames or 0.467 s have passed; three more make 0.517 s, just over the 0.5 s delay.
    Frames(1);
    EXPECT_TRUE(rifle_.outOfAmmo);
    Frames(27);  // 0.467 s
    EXPECT_EQ(rifle_.currentAmmo, 0);
    Frames(3);
    EXPECT_EQ(rifle_.currentAmmo, 5);
    EXPECT_FALSE(rifle_.outOfAmmo);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Reload Open");
}

TEST_F(BoltActionSniperRifleTest, AnAutoReloadNoLongerNeededRefillsWithoutTheReloadAnimation) {
    rifle_.autoReload = true;
    rifle_.autoReloadDelay = 0.5f;
    Activate();
    rifle_.currentAmmo = 0;
    Frames(1);
    // The routine refills without looking at the count again, so 3 still becomes 5; the count on
    // waking decides just whether the reload animation plays.
    rifle_.currentAmmo = 3;  // no longer empty by the time the routine wakes
    Frames(40);
    EXPECT_EQ(rifle_.currentAmmo, 5);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Idle");
}

TEST_F(BoltActionSniperRifleTest, TheOutOfAmmoParameterIsOnlyEverCleared) {
    Activate();
    for (const int rounds : {3, 0}) {
        // Set by hand because the rifle doesn't raise it: with 3 rounds the next frame clears it,
        // and with 0 it stays as it was set.
        rig_.animator->SetBool("Out Of Ammo", true);
        rifle_.currentAmmo = rounds;
        Frames(1);
        EXPECT_EQ(rig_.animator->GetBool("Out Of Ammo"), rounds == 0) << rounds;
    }
}

TEST_F(BoltActionSniperRifleTest, KeyRReloadsUnlessAlreadyReloading) {
    Activate();
    rifle_.currentAmmo = 1;
    Key("R");
    EXPECT_EQ(rifle_.currentAmmo, 5);
    EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Reload Open");
    // Lowered again during the reload, so that a second refill would show as 5. The key is ignored
    // and the count stays at 1.
    rifle_.currentAmmo = 1;
    Key("R");
    EXPECT_TRUE(rifle_.isReloading);
    EXPECT_EQ(rifle_.currentAmmo, 1);
    UntilIdle();
    // The rifle takes its flags from the animator state during its own update, so it needs one
    // more frame after "Idle" is reached before isReloading drops.
    Frames(1);
    EXPECT_FALSE(rifle_.isReloading);
}

// Shortcuts

TEST_F(BoltActionSniperRifleTest, NumberKeysSetTheTimeScale) {
    // "1" comes last to restore normal speed. It follows "5", which stops game time, and so also
    // shows that the keys are heard at a time scale of 0.
    const std::pair<const char*, float> cases[] = {{"2", 0.5f}, {"3", 0.25f}, {"4", 0.1f}, {"5", 0.0f}, {"1", 1.0f}};
    Activate();
    for (const auto& [key, scale] : cases) {
        Key(key);
        EXPECT_EQ(engine::Time::timeScale(), scale) << key;
    }
}

TEST_F(BoltActionSniperRifleTest, KnifeKeysPlayTheirAttackUnlessInspecting) {
    Activate();
    const std::pair<const char*, const char*> cases[] = {{"Q", "Knife Attack 1"}, {"F", "Knife Attack 2"}};
    for (const auto& [key, state] : cases) {
        Key(key);
        EXPECT_EQ(rig_.animator->GetCurrentStateName(), state) << key;
        rig_.animator->Play("Inspect");
        Frames(1);
        Key(key);
        EXPECT_EQ(rig_.animator->GetCurrentStateName(), "Inspect") << key;
        // The next key arrives on the very next frame, so it is heard only if the rifle drops
        // isInspecting before it looks at the keys in that frame.
        rig_.animator->Play("Idle");
    }
}

TEST_F(BoltActionSniperRifleTest, KeyTInspectsAndKeyETogglesTheHolsterWithItsSounds) {
    Activate();
    Key("T");
    // The key's own frame starts the animation; the flag follows when the next frame reads the
    // "Inspect" state.
    Frames(1);
    EXPECT_TRUE(rifle_.isInspecting);
    rig_.animator->Play("Idle");

    Key("E");
    EXPECT_TRUE(rifle_.holstered);
    EXPECT_TRUE(rig_.animator->GetBool("Holster"));
    EXPECT_EQ(rig_.mainSource->clip, rifle_.SoundClips.holsterSound);
    Key("E");
    EXPECT_FALSE(rifle_.holstered);
    EXPECT_FALSE(rig_.animator->GetBool("Holster"));
    EXPECT_EQ(rig_.mainSource->clip, rifle_.SoundClips.takeOutSound);
    EXPECT_TRUE(rig_.mainSource->isPlaying());
}

// Animation flags

TEST_F(BoltActionSniperRifleTest, TheRaiseOpensTheScopeOnlyPastSeventyPercent) {
    struct Case {
        float time;
        bool opening, looking;  // before
        bool openingAfter, lookingAfter;
    };
    const Case cases[] = {
        {0.5f, false, false, true, false},
        {0.8f, true, false, false, true},
        {0.7f, true, false, true, false},  // exactly at the threshold nothing changes
        {0.7f, false, true, false, true},
    };
    Activate();
    for (const Case& c : cases) {
        rifle_.isOpeningScope = c.opening;
        rifle_.isLookingScope = c.looking;
        // Starts the state at a chosen fraction of its length. The 0.7 rows hold only if the rifle
        // reads that fraction before the animator advances in the same frame; otherwise they would
        // already lie past the threshold.
        rig_.animator->Play("Aim In", 0, c.time);
        Frames(1);
        EXPECT_EQ(rifle_.isOpeningScope, c.openingAfter) << c.time;
        EXPECT_EQ(rifle_.isLookingScope, c.lookingAfter) << c.time;
    }
}

TEST_F(BoltActionSniperRifleTest, StatesSetTheReloadingInspectingAndClosingFlags) {
    struct Case {
        const char* state;
        bool reloading, inspecting, closing;
    };
    // The strings must match the animator's state names letter for letter. "Idle" comes last,
    // after a closing state, to show that all three flags fall back to false.
    const Case cases[] = {
        {"Reload Open", true, false, false}, {"Inser Shell", true, false, false},
        {"Reload Close", true, false, false}, {"Inspect", false, true, false},
        {"Aim Fire", false, false, true},    {"Aim Fire Pose", false, false, true},
        {"Aim Out", false, false, true},     {"Idle", false, false, false},
    };
    Activate();
    for (const Case& c : cases) {
        // Set before each state because a closing state clears it and the others leave it alone,
        // which makes it the opposite of the closing flag afterwards.
        rifle_.isLookingScope = true;
        rig_.animator->Play(c.state);
        Frames(1);
        EXPECT_EQ(rifle_.isReloading, c.reloading) << c.state;
        EXPECT_EQ(rifle_.isInspecting, c.inspecting) << c.state;
        EXPECT_EQ(rifle_.isClosingScope, c.closing) << c.state;
        EXPECT_EQ(rifle_.isLookingScope, !c.closing) << c.state;
    }
}

// Breath sway

TEST_F(BoltActionSniperRifleTest, AnOpenScopeBreathesWithTheEquippedRiflesValues) {
    Activate();
    // Both values come from the equipped row of the table set up by the fixture, not from the
    // rifle's defaults of 0.5.
    EXPECT_FLOAT_EQ(rifle_.breathingWeight, 0.8f);
    EXPECT_FLOAT_EQ(rifle_.breathingSpeed, 1.4f);
    HoldUntilScopeOpen();
    EXPECT_EQ(rig_.animator->GetLayerWeight(1), 0);  // not before the aim step sees the open scope
    Frames(1);
    EXPECT_FLOAT_EQ(rig_.animator->GetLayerWeight(1), 0.8f);
    EXPECT_FLOAT_EQ(rig_.animator->GetFloat("BreathingSpeed"), 1.4f);
    Release();
    UntilIdle();
    EXPECT_FLOAT_EQ(rig_.animator->GetLayerWeight(1), 0.8f);  // never lowered again
}

// Reduced motion calms the sway through the scope; the rifle's own values stay as the table gives.
TEST_F(BoltActionSniperRifleTest, WithReducedMotionTheScopeBreathesAQuarterAsMuch) {
    AccessibilitySettings::SetReducedMotion(true);
    Activate();
    HoldUntilScopeOpen();
    Frames(1);
    EXPECT_FLOAT_EQ(rig_.animator->GetLayerWeight(1), 0.8f * AccessibilitySettings::kReducedSway);
    EXPECT_FLOAT_EQ(rifle_.breathingWeight, 0.8f);
    EXPECT_FLOAT_EQ(rig_.animator->GetFloat("BreathingSpeed"), 1.4f);
    // Switched while the pointer is still held: the layer weight is worked out again on each frame
    // with the scope open, so the change shows one frame later without a new aim.
    AccessibilitySettings::SetReducedMotion(false);
    Frames(1);
    EXPECT_FLOAT_EQ(rig_.animator->GetLayerWeight(1), 0.8f);
}

TEST_F(BoltActionSniperRifleTest, AfterAResetTheScopeStaysStillUntilTheRifleIsEnabledAgain) {
    Activate();
    rifle_.ResetBreathingData();
    HoldUntilScopeOpen();
    EXPECT_EQ(rig_.animator->GetLayerWeight(1), 0);

    ReadCSV::gunConfig[1].DS = 0.3f;  // another rifle's values are read at the next enable
    // Writing to the table alone doesn't reach the rifle. Disabling and enabling it reads the row
    // again, and with the pointer still held the new weight shows on the next frame.
    rifle_.SetEnabled(false);
    rifle_.SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(rig_.animator->GetLayerWeight(1), 0.3f);
}

TEST_F(BoltActionSniperRifleTest, ARifleWithoutATableRowKeepsItsBreathingValues) {
    // The table has three rows, so index 7 is out of range. It's chosen before Activate, since
    // enabling the rifle is when the row is looked up.
    GameData::SetEquipingWeaponIndex(7);
    Activate();
    EXPECT_EQ(rifle_.breathingWeight, 0.5f);
    EXPECT_EQ(rifle_.breathingSpeed, 0.5f);
    EXPECT_TRUE(traces_.Contains("log", "no gun table row for rifle 7"));
}

// Weapon sway

TEST_F(BoltActionSniperRifleTest, TheRifleLagsBehindThePointerWithinItsLimit) {
    struct Case {
        engine::Vector2 move;  // pixels in one frame
        engine::Vector2 offset;
    };
    // Ten pixels make one axis unit, and the rifle moves 0.02 against the pointer for each unit.
    // Ten units would give 0.2, which is cut to the limit of 0.06; 1 and -0.5 units stay inside
    // it.
    const Case cases[] = {
        {{100, 0}, {-0.06f, 0}},       // 10 axis units: clamped
        {{-100, 100}, {0.06f, -0.06f}},
        {{10, -5}, {-0.02f, 0.01f}},   // 1 and -0.5 axis units
    };
    rifle_.weaponSway = true;
    Activate();
    const engine::Vector3 rest = rifle_.initialSwayPosition;
    EXPECT_EQ(rest, rig_.arms->transform().localPosition());
    // The fraction of the way to the wanted position that the arms cover in one frame.
    const float t = kFrameSeconds * rifle_.swaySmoothValue;
    for (const Case& c : cases) {
        world_->inputFeed().PointerMove(kCentre);
        Frames(1);
        // Bringing the pointer back to the centre is a move too and sways the arms, so they are
        // put back at rest. The measured step then starts there and comes to exactly offset * t.
        rig_.arms->transform().SetLocalPosition(rest);
        world_->inputFeed().PointerMove(kCentre + c.move);
        Frames(1);
        const engine::Vector3 moved = rig_.arms->transform().localPosition();
        EXPECT_FLOAT_EQ(moved.x, rest.x + c.offset.x * t);
        EXPECT_FLOAT_EQ(moved.y, rest.y + c.offset.y * t);
        EXPECT_FLOAT_EQ(moved.z, rest.z);
        world_->inputFeed().PointerMove(kCentre + c.move);
        Frames(1);  // the pointer is still: back toward rest by the same rate
        EXPECT_FLOAT_EQ(rig_.arms->transform().localPosition().x, moved.x + (rest.x - moved.x) * t);
    }
}

// Target hint

TEST_F(BoltActionSniperRifleTest, TheHintNamesTheCornerOfTheTargetsFromTheAimPoint) {
    struct Case {
        engine::Vector2 target;  // relative to the aim point
        const char* text;
    };
    const Case cases[] = {
        {{-1, -1}, "Target at bottom left"}, {{1, 1}, "Target at Top right"},
        {{1, -1}, "Target at bottom right"}, {{-1, 1}, "Target at Top Left"},
        {{0, 2}, "Something is broken"},     {{2, 0}, "Something is broken"},
    };
    // The aim ray needs something to hit, and the board at depth 100 gives it an aim point
    // straight ahead, at the camera's own x and y. The targets are placed around that point.
    rig_.Board("Backdrop", "TransTarget", 100, false);
    engine::GameObject* hintObject = engine::GameObject::Create("Hint");
    rifle_.text = hintObject->AddComponent<uifw::Text>();
    Activate();
    const engine::Vector3 aim = rig_.scopeCamera->transform().position();
    for (const Case& c : cases) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->SetTag("Target");
        target->transform().SetPosition({aim.x + c.target.x, aim.y + c.target.y, 100});
        rifle_.ShowTargetPos();
        EXPECT_EQ(rifle_.text->text, c.text) << c.target.x << "," << c.target.y;
        // Removed at once so that the next case finds a single tagged target. The last two cases
        // lie exactly level with the aim point on one axis, which fits none of the four corners.
        engine::DestroyImmediate(target);
    }
}

TEST_F(BoltActionSniperRifleTest, TheHintStaysWhenTheAimIsOnATargetAndTheLastTargetSpeaksOtherwise) {
    rig_.Board("Backdrop", "TransTarget", 100, false);
    engine::GameObject* hintObject = engine::GameObject::Create("Hint");
    rifle_.text = hintObject->AddComponent<uifw::Text>();
    rifle_.text->text = "unchanged";
    Activate();
    const engine::Vector3 aim = rig_.scopeCamera->transform().position();
    for (const engine::Vector2 offset : {engine::Vector2{-1, -1}, engine::Vector2{1, 1}}) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->SetTag("Target");
        target->transform().SetPosition({aim.x + offset.x, aim.y + offset.y, 100});
    }
    // At depth 90 it stands in front of the backdrop, so the ray meets it first and the hint is
    // left alone. Once it is gone, both targets are gone through and the text of the later one, at
    // the top right, remains.
    engine::GameObject& onTarget = rig_.Board("Ring", "Target", 90, false);
    rifle_.ShowTargetPos();
    EXPECT_EQ(rifle_.text->text, "unchanged");
    engine::DestroyImmediate(&onTarget);
    rifle_.ShowTargetPos();
    EXPECT_EQ(rifle_.text->text, "Target at Top right");
}

// Creation

TEST_F(BoltActionSniperRifleTest, CreationSwitchesTheLightOffAndShowsTheSilencerOnlyWhenFitted) {
    for (const bool fitted : {true, false}) {
        // A new rig for each pass, because the attachments and the light are set when the arms
        // first become active; silencer therefore has to be given its value before Activate.
        RifleArmsRig rig(*world_);
        auto& rifle = rig.Equip<BoltActionSniperRifle>();
        engine::GameObject* silencer = engine::GameObject::Create("Silencer");
        rifle.WeaponAttachmentRenderers.silencerRenderer = silencer->AddComponent<engine::MeshRenderer>();
        rifle.silencer = fitted;
        rig.Activate();
        EXPECT_EQ(rifle.WeaponAttachmentRenderers.silencerRenderer->enabled(), fitted);
        EXPECT_FALSE(rig.light->enabled());
        EXPECT_EQ(rifle.currentAmmo, 5);
        EXPECT_EQ(rig.shootSource->clip, rifle.SoundClips.shootSound);
        EXPECT_EQ(rifle.bulletDemo.Get(), rig.solver);
    }
}

TEST_F(BoltActionSniperRifleTest, FindScopeCamTakesTheCameraTaggedForTheScope) {
    // Cleared so that the camera found at the end can only have come from the search by tag.
    rifle_.camera = nullptr;
    rig_.scopeCamera->gameObject().SetTag("ScopeRenderCam");
    Activate();
    rifle_.FindScopeCam();
    EXPECT_EQ(rifle_.camera.Get(), rig_.scopeCamera);
}

}  // namespace
