/*
 * Moves a target back and forth around its starting place and decides what a hit does to it. Start
 * stores the centre, and while isMove is set, Update has Patrol steer each axis and take one step.
 * ComputeScores is separate from the patrol: it answers whether the object takes a mark, and for
 * the breaking kind the question itself changes the object.
 */
#include "game/shooting/TargetConfig.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TargetConfig::Describe(engine::FieldSet<TargetConfig>& fields) {
    fields.Field("type", &TargetConfig::type)
        .Field("isLeft", &TargetConfig::isLeft)
        .Field("isForward", &TargetConfig::isForward)
        .Field("isUp", &TargetConfig::isUp)
        .Field("isMove", &TargetConfig::isMove)
        .Field("moveSpeed", &TargetConfig::moveSpeed)
        .Field("distanceSpace", &TargetConfig::distanceSpace)
        .Field("hitEffect", &TargetConfig::hitEffect)
        .Field("selfPos", &TargetConfig::selfPos)
        .Field("selfForward", &TargetConfig::selfForward)
        .Field("selfLeft", &TargetConfig::selfLeft)
        .Field("selfUp", &TargetConfig::selfUp)
        .Field("moveVec3", &TargetConfig::moveVec3);
}

// The centre is in local space, so the patrol range travels along with a moving parent.
void TargetConfig::Start() { selfPos = transform().localPosition(); }

void TargetConfig::Update() {
    if (isMove) Patrol();
}

namespace {

// One axis of the patrol: start in `initial` direction, turn back at either end of the range.
void Steer(bool enabled, int& direction, int initial, float position, float centre, float halfWidth) {
    if (!enabled) {
        direction = 0;
        return;
    }
    // A direction that is already set is kept, so a patrol that was paused through isMove resumes
    // the way it was going.
    if (direction == 0) direction = initial;
    // The sign is set outright, not flipped, so a long frame that overshoots cannot make it
    // jitter. With centre 0 and half-width 0.5, 0.51 gives -1, which then holds until the position
    // drops below -0.5.
    if (position > centre + halfWidth) direction = -1;
    else if (position < centre - halfWidth) direction = 1;
}

}  // namespace

void TargetConfig::Patrol() {
    const engine::Vector3 local = transform().localPosition();
    Steer(isUp, selfForward, +1, local.z, selfPos.z, distanceSpace);
    Steer(isLeft, selfLeft, +1, local.x, selfPos.x, distanceSpace);
    Steer(isForward, selfUp, -1, local.y, selfPos.y, distanceSpace);  // the vertical patrol starts downward
    // Not normalised: two enabled axes move at full speed each. With no axis enabled the vector is
    // zero and the object stays put even while isMove is set.
    moveVec3 = {static_cast<float>(selfLeft), static_cast<float>(selfUp), static_cast<float>(selfForward)};
    transform().SetLocalPosition(local + moveVec3 * (moveSpeed * engine::Time::deltaTime()));
}

bool TargetConfig::ComputeScores() {
    if (type == TargetType::target) return true;
    if (type != TargetType::other) return false;
    // Breaks: every part but the ones that carry the object's own name disappears.
    const std::string& ownName = gameObject().name();
    for (engine::Transform* part : transform().children()) {
        std::vector<engine::Transform*> pending{part};
        while (!pending.empty()) {
            engine::Transform* current = pending.back();
            pending.pop_back();
            engine::GameObject& object = current->gameObject();
            if (!object.activeInHierarchy()) continue;
            // Switching off a part hides everything below it, so its children are not visited;
            // only a part with the object's own name is searched further.
            if (object.name() != ownName) {
                object.SetActive(false);
                continue;
            }
            for (engine::Transform* child : current->children()) pending.push_back(child);
        }
    }
    // Comes after the loop, which may have just switched this object off as one of the parts.
    if (engine::GameObject* effect = hitEffect.Get()) effect->SetActive(true);
    return false;
}
