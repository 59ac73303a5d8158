/*
 * Filters the depth-ordered cameras down to those whose output can remain on screen. Scope and
 * model-view cameras go first, so that one of them can never count as the camera that covers the
 * rest.
 */
#include "app/render/ScreenCameras.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

bool CoversScreen(const engine::Camera& camera) {
    const engine::Rect& v = camera.viewport;
    // The viewport is in fractions of the screen, so 0 to 1 on both axes is full cover.
    return v.x <= 0 && v.y <= 0 && v.x + v.width >= 1 && v.y + v.height >= 1;
}

}  // namespace

std::vector<engine::Camera*> ScreenCameras::Select(const std::vector<engine::Camera*>& byDepth,
                                                   const engine::Camera* rifleScope) {
    std::vector<engine::Camera*> drawn;
    for (engine::Camera* camera : byDepth)
        if (camera != rifleScope && !camera->gameObject().CompareTag(kScopeTag) &&
            !camera->gameObject().CompareTag(kModelViewTag))
            drawn.push_back(camera);
    const auto lastFull = std::find_if(drawn.rbegin(), drawn.rend(), [](const engine::Camera* c) { return CoversScreen(*c); });
    // base() is one past the camera found, so prev steps back onto it and it survives. With A
    // full, B partial, C full and D partial, C and D remain.
    if (lastFull != drawn.rend()) drawn.erase(drawn.begin(), std::prev(lastFull.base()));
    return drawn;
}
