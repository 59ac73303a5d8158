/*
 * Aims the camera at the target and sets its field of view from the distance, each time it is
 * enabled.
 */
#include "game/modes/pvp/TargetCamFraming.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/modes/pvp/ThirdPersonTargetControl.h"

namespace Pvp {

void TargetCamFraming::OnEnable() {
    const auto* target = engine::FindObjectOfType<ThirdPersonTargetControl>();
    if (!target) return;
    const engine::Vector3 aim = target->transform().position();
    transform().LookAt(aim);
    const float distance = engine::Vector3::Distance(transform().position(), aim);
    // Half the frame height over the distance is the tangent of half the angle: 2.5 at distance 50
    // gives about 2.9 degrees. Zero distance is skipped to avoid the division.
    if (auto* camera = gameObject().GetComponent<engine::Camera>(); camera && distance > 0)
        camera->fieldOfView = 2 * std::atan(0.5f * frameHeight / distance) * engine::kRadToDeg;
}

}  // namespace Pvp
