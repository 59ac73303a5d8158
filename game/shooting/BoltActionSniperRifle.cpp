/*
 * Turns a held trigger into an aimed shot, frame by frame. Update lets Aim raise the rifle and
 * narrow the view, then HandleRelease cancels a scope that is still opening or fires, and the
 * inherited handling steps come last. AnimationCheck turns the animator's state into the opening,
 * looking and closing flags that Aim and HandleRelease obey. Detection resolves the shot with a
 * ray from the scope camera; a hit goes to the bullet demo and clears GameManager's isFire, which
 * keeps Aim from raising the rifle until it is set again.
 */
#include "game/shooting/BoltActionSniperRifle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"
#include "game/data/AccessibilitySettings.h"
#include "game/data/GameData.h"
#include "game/data/KeyBindings.h"
#include "game/shooting/EquippedRifle.h"
#include "game/shooting/ScopeMagnification.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"

namespace {

// Both the value Lower puts back at once and the starting point from which the aimed view is
// worked out.
constexpr float kRestFieldOfView = 57;
constexpr float kScopeFieldOfViewAfterShot = 55;
// Below this part of the raise the scope is still opening and a release cancels.
constexpr float kScopeOpenTime = 0.7f;

// While one of these states plays, isClosingScope is set and Aim ignores a held trigger.
bool IsClosingState(std::string_view state) {
    return state == "Aim Fire" || state == "Aim Fire Pose" || state == "Aim Out";
}

// Where the targets lie seen from the aim point; the player reads it off the scope.
std::string_view CornerHint(float dx, float dy) {
    // The differences are aim minus target, so the corner is the opposite of their signs: aim (3,
    // 2) and target (1, 1) give 2 and 1, and the target lies bottom left. A difference of exactly
    // 0 on either axis matches none of the four cases.
    if (dx > 0 && dy > 0) return "Target at bottom left";
    if (dx < 0 && dy < 0) return "Target at Top right";
    if (dx < 0 && dy > 0) return "Target at bottom right";
    if (dx > 0 && dy < 0) return "Target at Top Left";
    return "Something is broken";
}

}  // namespace

void BoltActionSniperRifle::Describe(engine::FieldSet<BoltActionSniperRifle>& fields) {
    DescribeHandling(fields);
    fields.Field("isLookingScope", &BoltActionSniperRifle::isLookingScope)
        .Field("isClosingScope", &BoltActionSniperRifle::isClosingScope)
        .Field("breathingWeight", &BoltActionSniperRifle::breathingWeight)
        .Field("breathingSpeed", &BoltActionSniperRifle::breathingSpeed)
        .Field("text", &BoltActionSniperRifle::text)
        .Field("bulletDemo", &BoltActionSniperRifle::bulletDemo)
        .Field("camera", &BoltActionSniperRifle::camera)
        .Method("Detection", &BoltActionSniperRifle::Detection)
        .Method("FindScopeCam", &BoltActionSniperRifle::FindScopeCam)
        .Method("ReadBreathingData", &BoltActionSniperRifle::ReadBreathingData)
        .Method("ResetBreathingData", &BoltActionSniperRifle::ResetBreathingData)
        .Method("ShowTargetPos", &BoltActionSniperRifle::ShowTargetPos);
}

void BoltActionSniperRifle::Awake() {
    RifleHandling::Awake();
    // Replaces whatever the content put into the field, and has to come before the check below,
    // which reports a missing one.
    bulletDemo = gameObject().GetComponent<BulletDemo>();
    WarnAboutMissingReferences();
}

void BoltActionSniperRifle::WarnAboutMissingReferences() const {
    std::string missing;
    if (!gunCamera) missing += " gunCamera";
    if (!scopeRenderMaterial) missing += " scopeRenderMaterial";
    if (!bulletDemo) missing += " BulletDemo";
    if (!missing.empty())
        engine::Log::Warning("the rifle on \"" + gameObject().name() + "\" has no" + missing +
                             ": those parts of the aim and the shot are skipped");
}

void BoltActionSniperRifle::OnEnable() { ReadBreathingData(); }

// The pointer (a finger, the mouse, a pad's trigger) or the player's fire key.
bool BoltActionSniperRifle::TriggerHeld() {
    return engine::Input::GetMouseButton(0) || engine::Input::GetKey(KeyBindings::KeyOf(KeyBindings::Action::Fire));
}

bool BoltActionSniperRifle::TriggerReleased() {
    return engine::Input::GetMouseButtonUp(0) ||
           engine::Input::GetKeyUp(KeyBindings::KeyOf(KeyBindings::Action::Fire));
}

void BoltActionSniperRifle::Update() {
    Aim();
    // A cancelled aim ends the frame here, without the handling steps; every other outcome lets
    // them run.
    if (!HandleRelease()) return;
    RunHandlingSteps();
}

void BoltActionSniperRifle::Aim() {
    if (!TriggerHeld() || isReloading || isInspecting || isClosingScope ||
        !GameManager::single().isFire)
        return;
    isAiming = true;
    if (engine::Camera* view = gunCamera.Get()) {
        // The share of the remaining way covered in this frame. With fovSpeed 15 and a frame of
        // 0.02 s it is 0.3, so a view at 57 with a target of 27 moves to 48. The upper limit keeps
        // a long frame from overshooting the target.
        const float t = std::clamp(fovSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        // The equipped scope decides how far the view narrows.
        const float target = ScopeMagnification::AimFieldOfView(kRestFieldOfView, aimFOV);
        view->fieldOfView += (target - view->fieldOfView) * t;
    }
    SetScopeColor(defaultColor);
    SetAnimatorBool("Aim", true);
    if (isLookingScope) Breathing();
    // Aim runs on every frame of the hold, so the flag limits the sound to one per raise; Lower
    // clears it for the next.
    if (!soundHasPlayed) {
        PlayOnMainSource(SoundClips.aimSound);
        soundHasPlayed = true;
    }
}

bool BoltActionSniperRifle::HandleRelease() {
    // A release counts only after Aim has raised the rifle, so letting go of a press that was
    // blocked the whole time, for example by isFire, fires nothing.
    if (!TriggerReleased() || isReloading || isInspecting || !isAiming) return true;
    if (isOpeningScope) {
        CancelAim();
        return false;
    }
    FireShot();
    return true;
}

void BoltActionSniperRifle::CancelAim() {
    PlayFromStart("Idle");
    engine::Log::Info("Protectiopn");
    Lower();
}

// The fire notice goes out before Detection, which may announce a miss straight away; listeners
// thus hear of the shot before its outcome.
void BoltActionSniperRifle::FireShot() {
    Pvp::PvpEventCtrl::NotifyPlayerFire();
    Detection();
    isLookingScope = false;
    // A release too soon after the last counted shot still resolves, but the rifle stays up.
    if (engine::Time::time() - lastFired > 1.0f / fireRate) CountShot();
}

void BoltActionSniperRifle::CountShot() {
    lastFired = engine::Time::time();
    --currentAmmo;  // an empty magazine never blocks a shot
    PlayShotSound();
    PlayFromStart("Aim Fire");
    EmitMuzzleEffects();
    Lower();
}

void BoltActionSniperRifle::PlayShotSound() {
    engine::AudioSource* source = shootAudioSource.Get();
    if (silencer) {
        if (!source) return;
        source->clip = SoundClips.silencerShootSound;
        source->Play();
        return;
    }
    if (source) source->clip = SoundClips.shootSound;
    // The unsilenced shot is played by name from the weapon's index, so index 3 asks for "3Gun";
    // the source above only has its clip set.
    AudioManager::PlayIfPresent(std::to_string(GameData::EquipingWeaponIndex()) + "Gun");
}

// Without randomMuzzleflash each counted shot emits one muzzle particle. With it, nothing shows
// unless randomMuzzleflashValue is 1, and only then can sparks appear.
void BoltActionSniperRifle::EmitMuzzleEffects() {
    if (!randomMuzzleflash) {
        if (muzzleParticles) muzzleParticles->Emit(1);
        return;
    }
    if (randomMuzzleflashValue != 1) return;
    if (enableSparks && sparkParticles) sparkParticles->Emit(engine::Random::Range(minSparkEmission, maxSparkEmission));
    if (enableMuzzleFlash && muzzleParticles) muzzleParticles->Emit(1);
}

// Shared by a cancelled aim and a counted shot. The view jumps back to rest here, whereas Aim
// narrows it gradually.
void BoltActionSniperRifle::Lower() {
    SetViewFieldOfView(kRestFieldOfView);
    SetScopeColor(fadeColor);
    isAiming = false;
    SetAnimatorBool("Aim", false);
    soundHasPlayed = false;
}

void BoltActionSniperRifle::Detection() {
    engine::Camera* scope = camera.Get();
    if (!scope) {
        engine::Log::Info("未找到倍镜上的相机。");
        return;
    }
    // Only "TransTarget" can stop this ray. The target's config is then looked for on the object
    // hit and below it.
    const auto hit = engine::Physics::Raycast(ScreenCentreRay(*scope), kAimRange, {"TransTarget"});
    if (!hit) {
        AnnounceMiss();
    } else if (const TargetConfig* target = hit->collider->gameObject().GetComponentInChildren<TargetConfig>();
               target && bulletDemo) {
        bulletDemo->Fire(hit->point, &target->gameObject());
        GameManager::single().isFire = false;  // given back when the bullet camera has gone
    } else {
        // The match would wait for a bullet that never flies: the shot counts as a miss.
        engine::Log::Error("the aim ray hit \"" + hit->collider->gameObject().Path() + "\" but " +
                           (target ? "the arms have no BulletDemo" : "no TargetConfig is on or below it") +
                           "; the shot counts as a miss");
        AnnounceMiss();
    }
    // Reached after a hit and after a miss alike.
    scope->fieldOfView = kScopeFieldOfViewAfterShot;
}

void BoltActionSniperRifle::AnnounceMiss() {
    Pvp::PvpEventCtrl::NotifyPlayerBulletHit(false, 0);
    // No bullet camera takes over after a miss, so the gun camera's object is made active here.
    if (engine::Camera* view = gunCamera.Get()) view->gameObject().SetActive(true);
}

void BoltActionSniperRifle::FindScopeCam() {
    engine::GameObject* holder = engine::GameObject::FindWithTag("ScopeRenderCam");
    // Without a tagged object the handle is cleared: Detection and ShowTargetPos then return
    // early, and AimsAtTarget answers false.
    camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
}

// In "Aim In" a time of 0.5 marks the scope as opening and 0.8 marks it as open for looking. In
// other states this code leaves isOpeningScope as it was, while isClosingScope is worked out anew
// on every call.
void BoltActionSniperRifle::AnimationCheck() {
    RifleHandling::AnimationCheck();
    const std::string& state = CurrentState();
    if (state == "Aim In") {
        // Exactly at the threshold neither flag changes.
        const float time = CurrentStateTime();
        if (time < kScopeOpenTime) {
            isOpeningScope = true;
        } else if (time > kScopeOpenTime) {
            isOpeningScope = false;
            isLookingScope = true;
        }
    }
    isClosingScope = IsClosingState(state);
    if (isClosingScope) isLookingScope = false;
}

void BoltActionSniperRifle::CheckAmmunition() {
    if (currentAmmo != 0) SetAnimatorBool("Out Of Ammo", false);
    RifleHandling::CheckAmmunition();
}

// Without a row for the equipped rifle the present values stay: the defaults of 0.5, the last ones
// read, or the zeros of ResetBreathingData.
void BoltActionSniperRifle::ReadBreathingData() {
    if (const GunConfig* row = EquippedRifle::Row("the breath sway")) {
        breathingSpeed = row->FS;
        breathingWeight = row->DS;
    }
}

void BoltActionSniperRifle::ResetBreathingData() {
    breathingSpeed = 0;
    breathingWeight = 0;
}

void BoltActionSniperRifle::Breathing() {
    if (!anim) return;
    // Reduced motion calms the view's breath sway through the scope.
    anim->SetLayerWeight(1, breathingWeight * AccessibilitySettings::MotionScale());
    anim->SetFloat("BreathingSpeed", breathingSpeed);
}

// Compares the point where the aim ray meets "TransTarget" with a target's centre, in world x and
// y. The hint keeps its earlier text when the aim is already on a target or the ray meets nothing.
void BoltActionSniperRifle::ShowTargetPos() {
    uifw::Text* hint = text.Get();
    const engine::Camera* scope = camera.Get();
    if (!hint || !scope) {
        engine::Log::Warning("the target hint needs a hint text and a scope camera");
        return;
    }
    if (AimsAtTarget()) return;  // on a target already
    const engine::Ray ray = ScreenCentreRay(*scope);
    const auto aim = engine::Physics::Raycast(ray, kAimRange, {"TransTarget"});
    if (!aim) return;
    for (const engine::GameObject* target : engine::GameObject::FindGameObjectsWithTag("Target")) {
        const engine::Vector3 centre = target->transform().position();
        hint->text = CornerHint(aim->point.x - centre.x, aim->point.y - centre.y);
    }
}

bool BoltActionSniperRifle::AimsAtTarget() const {
    const engine::Camera* scope = camera.Get();
    // Asks for "Target", while the shot's own ray in Detection asks for "TransTarget", so the two
    // can give different answers for the same aim.
    return scope && engine::Physics::Raycast(ScreenCentreRay(*scope), kAimRange, {"Target"});
}

void BoltActionSniperRifle::SetViewFieldOfView(float fieldOfView) {
    if (engine::Camera* view = gunCamera.Get()) view->fieldOfView = fieldOfView;
}

void BoltActionSniperRifle::SetScopeColor(engine::Color color) {
    if (engine::Material* material = scopeRenderMaterial.Get()) material->color = color;
}
