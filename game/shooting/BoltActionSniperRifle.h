#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/shooting/RifleHandling.h"
#include "uifw/widgets/Text.h"

class BulletDemo;

// The player's rifle on the arms "arms_sniper_01 ": holding the pointer raises it and zooms,
// releasing fires through the scope's centre; it keeps the ammunition, the effects and the
// animation flags, and the breath and weapon sway with the target hint.
class BoltActionSniperRifle : public RifleHandling {
public:
    static constexpr std::string_view kTypeName = "BoltActionSniperRifle";
    static void Describe(engine::FieldSet<BoltActionSniperRifle>& fields);

    // One shot: the ray from the scope's centre onto "TransTarget" hands a hit to the solver
    // and takes the fire permission; a miss is announced at once.
    void Detection();
    // The scope camera from the object tagged "ScopeRenderCam"; content calls it.
    void FindScopeCam();

    // Breath sway: the equipped rifle's strength and speed, read on every enable
    void ReadBreathingData();
    void ResetBreathingData();
    void Breathing();

    // The hint text names the screen corner of the targets when the aim is off them.
    void ShowTargetPos();
    // The middle of the scope lies on a target: false without a scope camera.
    bool AimsAtTarget() const;

    bool isLookingScope = false;
    bool isClosingScope = false;
    float breathingWeight = 0.5f;
    float breathingSpeed = 0.5f;
    engine::Handle<uifw::Text> text;
    engine::Handle<BulletDemo> bulletDemo;
    engine::Handle<engine::Camera> camera;  // the scope camera

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void AnimationCheck() override;
    void CheckAmmunition() override;

private:
    void Aim();
    static bool TriggerHeld();
    static bool TriggerReleased();
    bool HandleRelease();  // false when the release cancelled the aim
    void CancelAim();
    void FireShot();
    void CountShot();
    void PlayShotSound();
    void EmitMuzzleEffects();
    void Lower();
    void AnnounceMiss();
    void WarnAboutMissingReferences() const;
    void SetViewFieldOfView(float fieldOfView);
    void SetScopeColor(engine::Color color);
};
