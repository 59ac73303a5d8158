#include "app/render/ScopeSight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/shooting/BoltActionSniperRifle.h"

namespace {

// The gun camera's field of view when the eye is not zoomed in on the scope.
constexpr float kEyeFieldOfView = 57;

const BoltActionSniperRifle* ActiveRifle() {
    const auto* rifle = engine::FindObjectOfType<BoltActionSniperRifle>();
    return rifle && rifle->isActiveAndEnabled() ? rifle : nullptr;
}

}  // namespace

std::optional<ScopeSight> ScopeSight::Current() {
    const BoltActionSniperRifle* rifle = ActiveRifle();
    if (!rifle || !rifle->isAiming || !rifle->isLookingScope) return std::nullopt;
    engine::Camera* camera = rifle->camera.Get();
    if (!camera || !camera->gameObject().activeInHierarchy()) return std::nullopt;
    const engine::Color tint = rifle->scopeRenderMaterial ? rifle->scopeRenderMaterial->color : engine::Color{};
    engine::Vector2 sway;
    if (rifle->weaponSway) {
        const engine::Vector3 offset = rifle->transform().localPosition() - rifle->initialSwayPosition;
        sway = {offset.x, offset.y};
    }
    // Zooming the eye in on the lens magnifies the lens's picture by as much.
    float zoom = 1;
    if (const engine::Camera* eye = rifle->gunCamera.Get(); eye && eye->fieldOfView > 0)
        zoom = std::min(1.0f, eye->fieldOfView / kEyeFieldOfView);
    return ScopeSight{camera, &rifle->transform(), tint, sway, camera->fieldOfView * zoom};
}

const engine::Camera* ScopeSight::RifleScopeCamera() {
    const BoltActionSniperRifle* rifle = ActiveRifle();
    return rifle ? rifle->camera.Get() : nullptr;
}
