#pragma once

#include <vector>

namespace engine {
class Camera;
}

// The cameras that draw onto the screen, in drawing order: every enabled camera by depth, less
// the scope cameras (tagged "ScopeRenderCam", or the rifle's), which draw only inside the
// scope, and less any that a later full-screen camera covers whole. The last is the player's
// view: the gun camera, or the bullet's camera while the gun camera's object is switched off.
class ScreenCameras {
public:
    static std::vector<engine::Camera*> Select(const std::vector<engine::Camera*>& byDepth,
                                               const engine::Camera* rifleScope);
    static constexpr const char* kScopeTag = "ScopeRenderCam";
    static constexpr const char* kModelViewTag = "ModelViewCam";
};
