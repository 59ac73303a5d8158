/*
 * Keeps one shared wind that the modes redraw: the speed comes from a range, a given value or the
 * current level, and every successful draw also picks a new arrow angle.
 */
#include "game/shooting/ballistics/Wind.h"

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/data/LevelAsset.h"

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

void Wind::FromCurrentLevel() {
    const Pve::LevelAsset* level = Pve::LevelAsset::CurrentLevelAsset.Get();
    if (!level) {
        engine::Log::Error("Wind: no level has been chosen; the level keeps the previous wind");
        return;
    }
    // Going through Set turns the arrow too, so replaying a level keeps its speed but not its
    // direction.
    Set(level->vW);
}

float Wind::Direction() {
    // Pointer 30 gives 60; pointer 270 gives -180, wrapped to 180.
    const float angle = 90.0f - pointerDirection;
    return angle <= 0.0f ? angle + 360.0f : angle;
}
