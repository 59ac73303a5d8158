/*
 * Reads the live rifle and gathers what the scope view needs for one frame. Both entry points go
 * through one lookup that treats a disabled or inactive rifle as none. Nothing is cached, and the
 * pointers handed out are borrowed from the scene.
 */
#include "app/render/ScopeSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/ScopePicture.h"

namespace {

const BoltActionSniperRifle* ActiveRifle() {
    const auto* rifle = engine::FindObjectOfType<BoltActionSniperRifle>();
    return rifle && rifle->isActiveAndEnabled() ? rifle : nullptr;
}

}  // namespace

std::optional<ScopeSight> ScopeSight::Current() {
    const BoltActionSniperRifle* rifle = ActiveRifle();
    if (!rifle || !rifle->isAiming || !rifle->isLookingScope) return std::nullopt;
    engine::Camera* camera = rifle->camera.Get();
    // Tests the camera's object, not whether the camera component is enabled.
    if (!camera || !camera->gameObject().activeInHierarchy()) return std::nullopt;
    const engine::Color tint = rifle->scopeRenderMaterial ? rifle->scopeRenderMaterial->color : engine::Color{};
    engine::Vector2 sway;
    if (rifle->weaponSway) {
        // A rest of (0.1, -0.2) and a position of (0.12, -0.21) give a sway of (0.02, -0.01);
        // depth is dropped.
        const engine::Vector3 offset = rifle->transform().localPosition() - rifle->initialSwayPosition;
        sway = {offset.x, offset.y};
    }
    return ScopeSight{camera, &rifle->transform(), tint, sway, ScopePicture::FieldOfView(*camera, rifle->gunCamera.Get())};
}

// Ignores aiming, and may return null even with an active rifle.
const engine::Camera* ScopeSight::RifleScopeCamera() {
    const BoltActionSniperRifle* rifle = ActiveRifle();
    return rifle ? rifle->camera.Get() : nullptr;
}
