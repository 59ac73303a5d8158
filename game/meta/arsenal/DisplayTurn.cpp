/*
 * Adds a small turn to the local rotation each frame, scaled by frame time.
 */
#include "game/meta/arsenal/DisplayTurn.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DisplayTurn::Update() {
    const float speed = rate_.Magnitude();
    // A zero rate has no axis to divide out.
    if (speed == 0) return;
    const engine::Quaternion step = engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(), rate_ / speed);
    transform().SetLocalRotation(transform().localRotation() * step);
}
