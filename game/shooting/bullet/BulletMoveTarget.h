#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"

// The bullet: flies straight to its landing point in `moveTime` seconds of game time, in slow
// motion, while its camera is the player's view. The camera leaves when its animation has played
// through or the bullet meets a "Wall"; the bullet then shows `square` (the ring scorer) and goes.
// A bullet stopped by a wall scores nothing. A contact with anything tagged "Target" ends it at
// once, camera and all, before the square has shown: so no scoring target may carry that tag on
// a collider in the bullet's way (the ring target template carries it on no collider).
class BulletMoveTarget : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BulletMoveTarget";
    static constexpr std::string_view kCameraState = "BulletCameraAnimation";
    static constexpr float kFlightTimeScale = 0.5f;
    static constexpr float kCameraAnimatorSpeed = 2;
    static void Describe(engine::FieldSet<BulletMoveTarget>& fields);

    // The end: shows the square after 0.1 s and destroys the bullet 0.1 s later (game time).
    engine::Routine InvokeClose();

    // Contacts: "Target" ends the bullet at once, "Wall" stops it short.
    void OnTriggerEnter(engine::Collider& other) override;

    float moveSpeed = 0;
    engine::Vector3 target;  // set by the launch right after creation
    float spaceDistance = 0;
    float moveTime = 3;
    engine::Handle<engine::GameObject> square;
    engine::Handle<engine::GameObject> cameraBullet;
    engine::Handle<engine::Animator> animator;
    bool isCameraDistance = true;  // the camera animation has not been ended yet
    engine::Handle<engine::Camera> gunCam;  // the player's view, off while the bullet flies

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool HasTarget() const { return target != engine::Vector3::Zero(); }
    void TakeOverView();
    void FlyTowardTarget();
    bool CameraAnimationPlayedThrough() const;
    void ReleaseCamera();
};
