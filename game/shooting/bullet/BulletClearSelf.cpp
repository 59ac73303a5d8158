/*
 * Waits until the object's parent is gone, narrows the camera's view step by step, then sets the
 * targets moving and schedules its own removal. Awake finds the solver and the gun camera, Start
 * notes the parent, and Update drives the rest. OnDestroy hands view and trigger back to the
 * player.
 */
#include "game/shooting/bullet/BulletClearSelf.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/ballistics/BulletDemo.h"

void BulletClearSelf::Describe(engine::FieldSet<BulletClearSelf>& fields) {
    fields.Field("isParent", &BulletClearSelf::isParent)
        .Field("parent", &BulletClearSelf::parent)
        .Field("selfCamera", &BulletClearSelf::selfCamera)
        .Field("changeSpeed", &BulletClearSelf::changeSpeed)
        .Field("bullet", &BulletClearSelf::bullet)
        .Field("gunCam", &BulletClearSelf::gunCam);
}

void BulletClearSelf::Awake() {
    if (engine::GameObject* arms = engine::GameObject::Find(BulletDemo::kArmsObjectName))
        bullet = arms->GetComponent<BulletDemo>();
    if (const auto* rifle = engine::FindObjectOfType<BoltActionSniperRifle>()) gunCam = rifle->gunCamera;
}

// Without a parent here, the zoom begins at the first Update.
void BulletClearSelf::Start() {
    if (const engine::Transform* above = transform().parent()) parent = &above->gameObject();
    selfCamera = gameObject().GetComponent<engine::Camera>();
    isParent = true;
}

void BulletClearSelf::Update() {
    if (parent || !isParent) return;
    if (ZoomIn()) return;
    FinishWatching();
}

// One frame of the zoom; false once the view is narrow enough.
bool BulletClearSelf::ZoomIn() {
    engine::Camera* camera = selfCamera.Get();
    // A missing camera counts as a finished zoom, so the targets are still released.
    if (!camera || camera->fieldOfView <= kZoomedFieldOfView) return false;
    camera->fieldOfView -= engine::Time::deltaTime() * changeSpeed;
    return true;
}

void BulletClearSelf::FinishWatching() {
    // Cleared first so that Update does not come here again during the linger time.
    isParent = false;
    engine::Destroy(&gameObject(), kLingerSeconds);
    if (BulletDemo* solver = bullet.Get()) solver->MoveTarget();
}

// Runs however the object is removed, so firing is allowed again even if the zoom was cut short.
void BulletClearSelf::OnDestroy() {
    if (engine::Camera* view = gunCam.Get()) view->gameObject().SetActive(true);
    GameManager::single().isFire = true;
}
