/*
 * Flips the object once, replacing its local scale, then aims it again each frame that has a main
 * camera.
 */
#include "game/util/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void LookAtCamera::Start() { transform().SetLocalScale({-1, 1, 1}); }

void LookAtCamera::Update() {
    if (const engine::Camera* camera = engine::Camera::main())
        transform().LookAt(camera->transform().position(), engine::Vector3::Up());
}
