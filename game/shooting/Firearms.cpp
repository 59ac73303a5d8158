/*
 * Adds a scope-opening flag and a scene-triggered shot to the shared rifle handling, whose frame
 * steps Update runs; the shot goes from the camera's centre ray to the solver.
 */
#include "game/shooting/Firearms.h"

#include "engine/content/ComponentType.h"
#include "engine/content/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/system/Log.h"
#include "game/shooting/ballistics/BulletDemo.h"

void Firearms::Describe(engine::FieldSet<Firearms>& fields) {
    DescribeHandling(fields);
    fields.Field("bulletDemo", &Firearms::bulletDemo)
        .Field("camera", &Firearms::camera)
        .Method("Detection", &Firearms::Detection);
}

void Firearms::Awake() {
    RifleHandling::Awake();
    bulletDemo = gameObject().GetComponent<BulletDemo>();
}

void Firearms::Update() { RunHandlingSteps(); }

void Firearms::AnimationCheck() {
    // The base call sets the reload and inspect flags that later steps of the same frame read, so
    // it must run even when this returns early.
    RifleHandling::AnimationCheck();
    if (CurrentState() != "Aim In") return;
    // The training raise counts as opening until it has played through.
    const float time = CurrentStateTime();
    // Any other state returned above, so the flag then keeps its last value, as it does at exactly
    // 1.0.
    if (time < 1.0f) isOpeningScope = true;
    else if (time > 1.0f) isOpeningScope = false;
}

void Firearms::Detection() {
    const engine::Camera* rayCamera = camera.Get();
    BulletDemo* solver = bulletDemo.Get();
    if (!rayCamera || !solver) {
        engine::Log::Warning("the training firearm on \"" + gameObject().name() + "\" needs a camera and a BulletDemo");
        return;
    }
    const auto hit = engine::Physics::Raycast(ScreenCentreRay(*rayCamera), kAimRange, {"Target"});
    if (hit) solver->Fire(hit->point, &hit->collider->gameObject());
}
