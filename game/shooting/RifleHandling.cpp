/*
 * Drives a rifle's animations, ammunition count, sounds and small effects. RunHandlingSteps is the
 * sequence for one frame: the animator's state is turned into flags before the steps that depend
 * on them, and those flags decide whether knife, reload and automatic refill act. Delayed work
 * runs as coroutines, which fetch the scene objects they need after the wait. Sway is separate:
 * LateUpdate moves the rifle around the rest position that Start records, so Start has to come
 * first.
 */
#include "game/shooting/RifleHandling.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/data/KeyBindings.h"

namespace {

// Keys 1 to 5 pick the game speed: a debugging aid for watching the bullet.
constexpr std::array<std::pair<KeyBindings::Action, float>, 5> kTimeScaleKeys{{
    {KeyBindings::Action::TimeScale1, 1.0f},
    {KeyBindings::Action::TimeScaleHalf, 0.5f},
    {KeyBindings::Action::TimeScaleQuarter, 0.25f},
    {KeyBindings::Action::TimeScaleTenth, 0.1f},
    {KeyBindings::Action::TimeScaleStill, 0.0f},
}};

bool Pressed(KeyBindings::Action action) { return engine::Input::GetKeyDown(KeyBindings::KeyOf(action)); }

// CurrentState returns a reference, so the name used without an animator must outlive the call.
const std::string kNoState;

// One reload passes through these three states. They are compared exactly, so renaming a state in
// the animator means changing it here and in the Play calls.
bool IsReloadState(std::string_view state) {
    return state == "Reload Open" || state == "Inser Shell" || state == "Reload Close";
}

}  // namespace

void RifleHandling::weaponAttachmentRenderers::Describe(engine::FieldSet<weaponAttachmentRenderers>& fields) {
    fields.Field("silencerRenderer", &weaponAttachmentRenderers::silencerRenderer);
}

void RifleHandling::prefabs::Describe(engine::FieldSet<prefabs>& fields) {
    fields.Field("casingPrefab", &prefabs::casingPrefab);
}

void RifleHandling::spawnpoints::Describe(engine::FieldSet<spawnpoints>& fields) {
    fields.Field("casingDelayTimer", &spawnpoints::casingDelayTimer).Field("casingSpawnPoint", &spawnpoints::casingSpawnPoint);
}

void RifleHandling::soundClips::Describe(engine::FieldSet<soundClips>& fields) {
    fields.Field("shootSound", &soundClips::shootSound)
        .Field("silencerShootSound", &soundClips::silencerShootSound)
        .Field("takeOutSound", &soundClips::takeOutSound)
        .Field("holsterSound", &soundClips::holsterSound)
        .Field("aimSound", &soundClips::aimSound);
}

void RifleHandling::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    // Only a warning: the animator helpers below test the handle, so ammunition and sounds go on
    // working without one.
    if (!anim) engine::Log::Warning("\"" + gameObject().name() + "\" has no Animator: the rifle plays no animation");
    currentAmmo = ammo;
    if (engine::Light* light = muzzleFlashLight.Get()) light->SetEnabled(false);
    if (engine::MeshRenderer* renderer = WeaponAttachmentRenderers.silencerRenderer.Get())
        renderer->SetEnabled(silencer);
}

void RifleHandling::Start() {
    // Sway goals are measured from this fixed position and not from the current one, which keeps
    // the offsets from adding up over the frames.
    initialSwayPosition = transform().localPosition();
    if (engine::AudioSource* source = shootAudioSource.Get()) source->clip = SoundClips.shootSound;
}

void RifleHandling::LateUpdate() {
    if (weaponSway) ApplyWeaponSway();
}

void RifleHandling::ApplyWeaponSway() {
    // The minus sign makes the rifle trail behind the pointer. With an axis value of 2, a
    // swayAmount of 0.02 and a limit of 0.03, the product -0.04 is held at -0.03.
    const float dx = std::clamp(-(engine::Input::GetAxis("Mouse X") * swayAmount), -maxSwayAmount, maxSwayAmount);
    const float dy = std::clamp(-(engine::Input::GetAxis("Mouse Y") * swayAmount), -maxSwayAmount, maxSwayAmount);
    const engine::Vector3 goal{initialSwayPosition.x + dx, initialSwayPosition.y + dy, initialSwayPosition.z};
    // The share of the remaining gap closed this frame: 0.02 s at a smooth value of 4 closes 8 %.
    // The upper limit of 1 stops a long frame from overshooting the goal.
    const float t = std::clamp(engine::Time::deltaTime() * swaySmoothValue, 0.0f, 1.0f);
    const engine::Vector3 current = transform().localPosition();
    transform().SetLocalPosition(current + (goal - current) * t);
}

void RifleHandling::RunHandlingSteps() {
    DrawMuzzleflashValue();
    HandleTimeScaleKeys();
    // Must precede the knife, ammunition and reload steps, which read its flags. The call is
    // virtual, so a derived rifle's extra checks run at this point too.
    AnimationCheck();
    HandleKnifeKeys();
    CheckAmmunition();
    HandleInspectKey();
    HandleHolsterKey();
    // Sent every frame, after the key step, so a toggle reaches the animator in the frame of the
    // key press.
    SetAnimatorBool("Holster", holstered);
    HandleReloadKey();
}

void RifleHandling::DrawMuzzleflashValue() {
    if (randomMuzzleflash) randomMuzzleflashValue = engine::Random::Range(minRandomValue, maxRandomValue);
}

void RifleHandling::HandleTimeScaleKeys() {
    for (const auto& [action, scale] : kTimeScaleKeys)
        if (Pressed(action)) engine::Time::SetTimeScale(scale);
}

void RifleHandling::AnimationCheck() {
    const std::string& state = CurrentState();
    isReloading = IsReloadState(state);
    isInspecting = state == "Inspect";
}

void RifleHandling::HandleKnifeKeys() {
    if (isInspecting) return;
    if (Pressed(KeyBindings::Action::Knife)) PlayFromStart("Knife Attack 1");
    if (Pressed(KeyBindings::Action::SecondKnife)) PlayFromStart("Knife Attack 2");
}

void RifleHandling::CheckAmmunition() {
    if (currentAmmo != 0) {
        outOfAmmo = false;
        return;
    }
    // Set again on every frame that starts this step with an empty magazine; a filled one clears
    // it above.
    outOfAmmo = true;
    // Runs every empty frame until the reload state shows, so several refills may be pending.
    if (autoReload && !isReloading) StartCoroutine(AutoReload());
}

void RifleHandling::HandleInspectKey() {
    if (Pressed(KeyBindings::Action::Inspect) && anim) anim->SetTrigger("Inspect");
}

void RifleHandling::HandleHolsterKey() {
    if (!Pressed(KeyBindings::Action::Holster)) return;
    // The two flags are kept equal here, so each press flips both: from false the rifle is
    // holstered, and the next press takes it out.
    holstered = !hasBeenHolstered;
    hasBeenHolstered = holstered;
    PlayOnMainSource(holstered ? SoundClips.holsterSound : SoundClips.takeOutSound);
}

void RifleHandling::HandleReloadKey() {
    if (Pressed(KeyBindings::Action::Reload) && !isReloading && !isInspecting) Reload();
}

// The magazine is full as soon as the animation starts, not when it ends. HandleReloadKey keeps
// this from restarting a reload or cutting off an inspection.
void RifleHandling::Reload() {
    PlayFromStart("Reload Open");
    outOfAmmo = false;
    currentAmmo = ammo;
}

engine::Routine RifleHandling::AutoReload() {
    co_await engine::WaitForSeconds{autoReloadDelay};
    // If a manual reload or an earlier pending refill has already cleared the flag, the animation
    // is not started a second time.
    if (outOfAmmo) PlayFromStart("Reload Open");
    outOfAmmo = false;
    currentAmmo = ammo;
}

engine::Routine RifleHandling::CasingDelay() {
    co_await engine::WaitForSeconds{Spawnpoints.casingDelayTimer};
    // Template and spawn point are read after the delay, so the casing appears where the rifle is
    // now, not where it was when the shot was fired.
    const engine::Template* casing = Prefabs.casingPrefab.Get();
    const engine::Transform* spawnPoint = Spawnpoints.casingSpawnPoint.Get();
    if (!casing || !spawnPoint) {
        engine::Log::Warning("\"" + gameObject().name() + "\" has no casing template or spawn point: no casing");
        co_return;
    }
    if (engine::GameObject* copy = engine::Instantiate(*casing)) {
        copy->transform().SetPosition(spawnPoint->position());
        copy->transform().SetRotation(spawnPoint->rotation());
    }
}

engine::Routine RifleHandling::MuzzleFlashLight() {
    if (engine::Light* light = muzzleFlashLight.Get()) light->SetEnabled(true);
    co_await engine::WaitForSeconds{lightDuration};
    // The handle is resolved again because the light may have been destroyed during the wait.
    if (engine::Light* light = muzzleFlashLight.Get()) light->SetEnabled(false);
}

const std::string& RifleHandling::CurrentState() const { return anim ? anim->GetCurrentStateName(0) : kNoState; }

float RifleHandling::CurrentStateTime() const { return anim ? anim->GetNormalizedTime(0) : 0.0f; }

void RifleHandling::PlayFromStart(std::string_view state) {
    // The last two arguments are layer 0, the one CurrentState reads, and time 0, so a state
    // already playing starts over.
    if (anim) anim->Play(state, 0, 0);
}

void RifleHandling::SetAnimatorBool(std::string_view parameter, bool value) {
    if (anim) anim->SetBool(parameter, value);
}

void RifleHandling::PlayOnMainSource(const engine::AudioClipRef& clip) {
    engine::AudioSource* source = mainAudioSource.Get();
    if (!source) return;
    // The source is shared, so each sound replaces the clip set before it.
    source->clip = clip;
    source->Play();
}

engine::Ray RifleHandling::ScreenCentreRay(const engine::Camera& camera) {
    // Read on each call, so a changed screen size is followed: 1920 by 1080 gives the point (960,
    // 540).
    const engine::Vector2 screen = engine::World::Current().screenSize;
    return camera.ScreenPointToRay({screen.x * 0.5f, screen.y * 0.5f, 0});
}
