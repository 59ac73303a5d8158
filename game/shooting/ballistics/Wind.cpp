#include "game/shooting/ballistics/Wind.h"

#include "engine/system/Random.h"
#include "engine/system/RunState.h"

namespace {

const engine::RunState::Registration windRunState("Wind", [] {
    Wind::speed = 0;
    Wind::pointerDirection = 0;
});

void DrawWindArrow() { Wind::pointerDirection = engine::Random::Range(0.0f, 360.0f); }

}  // namespace

void Wind::Draw(float minSpeed, float maxSpeed) {
    speed = engine::Random::Range(minSpeed, maxSpeed);
    DrawWindArrow();
}

void Wind::Set(float fixedSpeed) {
    speed = fixedSpeed;
    DrawWindArrow();
}

float Wind::Direction() {
    const float angle = 90.0f - pointerDirection;
    return angle <= 0.0f ? angle + 360.0f : angle;
}
