/*
 * Reads the starting angles once, then advances y by elapsed time and writes all three back.
 */
#include "game/util/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * kDegreesPerSecond;
    transform().SetEulerAngles(angle);
}
