#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

// What both rifle controllers of the arms share: ammunition and reload, the holster, inspect,
// knife and time-scale shortcuts, the animation flags of reloading and inspecting, the effect
// routines and the weapon sway. Each controller adds its own aiming and hit detection.
class RifleHandling : public engine::Component {
public:
    struct weaponAttachmentRenderers {
        engine::Handle<engine::MeshRenderer> silencerRenderer;
        static void Describe(engine::FieldSet<weaponAttachmentRenderers>& fields);
    };
    struct prefabs {
        engine::TemplateRef casingPrefab;
        static void Describe(engine::FieldSet<prefabs>& fields);
    };
    struct spawnpoints {
        float casingDelayTimer = 0;
        engine::Handle<engine::Transform> casingSpawnPoint;
        static void Describe(engine::FieldSet<spawnpoints>& fields);
    };
    struct soundClips {
        engine::AudioClipRef shootSound, silencerShootSound, takeOutSound, holsterSound, aimSound;
        static void Describe(engine::FieldSet<soundClips>& fields);
    };

    // Ammunition
    void Reload();                // refills at once and plays the reload
    engine::Routine AutoReload(); // refills after autoReloadDelay, playing the reload only if still empty

    // Effect routines
    engine::Routine CasingDelay();
    engine::Routine MuzzleFlashLight();

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Camera> gunCamera;  // the player's first-person view
    float fovSpeed = 15;
    float aimFOV = 0;
    bool weaponSway = false;
    float swayAmount = 0.02f;
    float maxSwayAmount = 0.06f;
    float swaySmoothValue = 4;
    engine::Vector3 initialSwayPosition;
    bool silencer = false;
    weaponAttachmentRenderers WeaponAttachmentRenderers;
    float lastFired = 0;
    float fireRate = 0;
    bool autoReload = false;
    float autoReloadDelay = 0;
    bool isReloading = false;
    bool hasBeenHolstered = false;
    bool holstered = false;
    bool isAiming = false;
    bool isInspecting = false;
    int currentAmmo = 0;
    int ammo = 0;
    bool outOfAmmo = false;
    engine::MaterialRef scopeRenderMaterial;
    engine::Color fadeColor;
    engine::Color defaultColor;
    bool randomMuzzleflash = false;
    int minRandomValue = 1;
    int maxRandomValue = 5;
    int randomMuzzleflashValue = 0;
    bool enableMuzzleFlash = false;
    engine::Handle<engine::ParticleSystem> muzzleParticles;
    bool enableSparks = false;
    engine::Handle<engine::ParticleSystem> sparkParticles;
    int minSparkEmission = 1;
    int maxSparkEmission = 7;
    engine::Handle<engine::Light> muzzleFlashLight;
    float lightDuration = 0.02f;
    engine::Handle<engine::AudioSource> mainAudioSource;
    engine::Handle<engine::AudioSource> shootAudioSource;
    prefabs Prefabs;
    spawnpoints Spawnpoints;
    soundClips SoundClips;
    bool soundHasPlayed = false;
    bool isOpeningScope = false;

protected:
    RifleHandling() = default;

    // The content fields above, for a controller's own Describe
    template <class Controller>
    static void DescribeHandling(engine::FieldSet<Controller>& fields);

    // Creation: animator, full magazine, light off, silencer shown only when fitted
    void Awake() override;
    // First activation: the sway rest position and the shot clip
    void Start() override;
    // After every frame's updates: the rifle lags behind the pointer
    void LateUpdate() override;

    // The frame's shortcuts, flags and ammunition, in the order both controllers run them
    void RunHandlingSteps();
    virtual void AnimationCheck();   // isReloading and isInspecting from the current state
    virtual void CheckAmmunition();  // outOfAmmo, and the automatic reload when empty

    // The animator's layer 0: "" and 0 without an animator
    const std::string& CurrentState() const;
    float CurrentStateTime() const;
    void PlayFromStart(std::string_view state);
    void SetAnimatorBool(std::string_view parameter, bool value);
    void PlayOnMainSource(const engine::AudioClipRef& clip);
    // The ray through the middle of the whole screen, and how far a shot along it can find a target
    static engine::Ray ScreenCentreRay(const engine::Camera& camera);
    static constexpr float kAimRange = 1000;

private:
    void DrawMuzzleflashValue();
    void HandleTimeScaleKeys();
    void HandleKnifeKeys();
    void HandleInspectKey();
    void HandleHolsterKey();
    void HandleReloadKey();
    void ApplyWeaponSway();
};

#include "game/shooting/RifleHandling.inl"
