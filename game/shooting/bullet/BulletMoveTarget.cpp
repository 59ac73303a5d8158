/*
 * Flies the bullet to its landing point and manages the view and the time scale on the way.
 * OnEnable switches the player's camera off, Start derives the speed from the distance, and Update
 * moves the bullet until it is near enough to end. Two events free the bullet's camera, the end of
 * its animation or a wall. InvokeClose then gives the scorer a short moment to collect rings
 * before the bullet is destroyed.
 */
#include "game/shooting/bullet/BulletMoveTarget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/system/Log.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/bullet/BulletComputerScore.h"

void BulletMoveTarget::Describe(engine::FieldSet<BulletMoveTarget>& fields) {
    fields.Field("moveSpeed", &BulletMoveTarget::moveSpeed)
        .Field("target", &BulletMoveTarget::target)
        .Field("spaceDistance", &BulletMoveTarget::spaceDistance)
        .Field("moveTime", &BulletMoveTarget::moveTime)
        .Field("square", &BulletMoveTarget::square)
        .Field("cameraBullet", &BulletMoveTarget::cameraBullet)
        .Field("animator", &BulletMoveTarget::animator)
        .Field("isCameraDistance", &BulletMoveTarget::isCameraDistance)
        .Field("gunCam", &BulletMoveTarget::gunCam);
}

void BulletMoveTarget::Awake() {
    // Kept off from the start, so that the scorer gathers no rings during the flight; InvokeClose
    // turns it on.
    if (engine::GameObject* scorer = square.Get()) scorer->SetActive(false);
}

void BulletMoveTarget::OnEnable() {
    TakeOverView();
    // The launch sets the target only after this first enable, so a new bullet faces nothing yet.
    if (HasTarget()) {
        transform().LookAt(target);
        engine::Log::Info("设置子弹移动速度！");
    }
}

void BulletMoveTarget::TakeOverView() {
    const auto* rifle = engine::FindObjectOfType<BoltActionSniperRifle>();
    if (!rifle) return;
    gunCam = rifle->gunCamera;
    if (engine::Camera* view = gunCam.Get()) view->gameObject().SetActive(false);
}

void BulletMoveTarget::Start() {
    if (auto* camera = gameObject().GetComponentInChildren<engine::Camera>()) cameraBullet = &camera->gameObject();
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    engine::Time::SetTimeScale(kFlightTimeScale);
    if (engine::Animator* cameraAnimator = animator.Get()) cameraAnimator->speed = kCameraAnimatorSpeed;
    // Computed once, so the target must be set and moveTime must not be zero by now. With 300
    // units and 3 s the speed is 100 units per second of game time; at time scale 0.5 that flight
    // lasts 6 s on the clock.
    moveSpeed = engine::Vector3::Distance(transform().position(), target) / moveTime;
}

void BulletMoveTarget::Update() {
    if (!HasTarget()) return;
    FlyTowardTarget();
    // Every frame inside the radius starts another end; they all end in the same destruction.
    if (engine::Vector3::Distance(transform().position(), target) < spaceDistance) StartCoroutine(InvokeClose());
    // The flag limits the release by animation to one frame. Without it the later frames could set
    // the time scale and turn the camera again.
    if (isCameraDistance && CameraAnimationPlayedThrough()) {
        ReleaseCamera();
        isCameraDistance = false;
    }
}

void BulletMoveTarget::FlyTowardTarget() {
    transform().LookAt(target);
    transform().Translate(transform().forward() * (moveSpeed * engine::Time::deltaTime()));
}

bool BulletMoveTarget::CameraAnimationPlayedThrough() const {
    const engine::Animator* cameraAnimator = animator.Get();
    // A normalized time above 1 means the state has played through once.
    return cameraAnimator && cameraAnimator->GetCurrentStateName(0) == kCameraState &&
           cameraAnimator->GetNormalizedTime(0) > 1;
}

void BulletMoveTarget::ReleaseCamera() {
    if (engine::Animator* cameraAnimator = animator.Get()) cameraAnimator->SetEnabled(false);
    if (engine::GameObject* camera = cameraBullet.Get()) {
        // Detached first, so that the camera is no longer a child when the bullet is destroyed and
        // can go on showing the target.
        camera->transform().SetParent(nullptr);
        camera->transform().LookAt(target);
    }
    engine::Time::SetTimeScale(1);
}

void BulletMoveTarget::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& touched = other.gameObject();
    if (touched.CompareTag("Target")) {
        engine::Destroy(&gameObject());
    } else if (touched.CompareTag("Wall")) {
        // 2D scoring ignores depth: the square must not score the rings of a target behind the wall.
        if (auto* scorer = gameObject().GetComponentInChildren<BulletComputerScore>(true)) scorer->StopShort();
        ReleaseCamera();
        StartCoroutine(InvokeClose());
    }
}

engine::Routine BulletMoveTarget::InvokeClose() {
    co_await engine::WaitForSeconds{0.1f};
    if (engine::GameObject* scorer = square.Get()) scorer->SetActive(true);
    // This second wait is the scorer's time to touch rings. Destroying the bullet then disables
    // the scorer, which delivers the total.
    co_await engine::WaitForSeconds{0.1f};
    engine::Destroy(&gameObject());
}
