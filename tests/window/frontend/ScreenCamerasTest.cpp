/*
 * Checks which cameras Select returns for the screen, and in what order. Cameras with a scope or
 * model view tag, or passed in as the scope camera, are left out. Of the rest, the full-screen
 * camera with the highest depth comes first, followed by a smaller one of higher depth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/render/ScreenCameras.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

engine::Camera* MakeCamera(const char* name, float depth, const char* tag = "Untagged") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(tag);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->depth = depth;
    return camera;
}

TEST(ScreenCameras, TheLastFullScreenCameraByDepthIsThePlayersViewAndScopesStayOut) {
    engine::World world;
    engine::Camera* gun = MakeCamera("GunCamera", 0, "MainCamera");
    engine::Camera* scope = MakeCamera("ScopeCamera", -1, ScreenCameras::kScopeTag);
    engine::Camera* rifleScope = MakeCamera("RifleScope", 5);
    // The rifle scope has the highest depth, 5, and would be the view if it were not passed in as
    // the scope camera.
    EXPECT_EQ(ScreenCameras::Select(engine::Camera::allCameras(), rifleScope), (std::vector<engine::Camera*>{gun}));

    // The bullet's camera goes on, the gun camera's object off: the bullet is the view.
    engine::Camera* bullet = MakeCamera("BulletCamera", 2);
    gun->gameObject().SetActive(false);
    EXPECT_EQ(ScreenCameras::Select(engine::Camera::allCameras(), rifleScope), (std::vector<engine::Camera*>{bullet}));

    // A camera in a corner draws over the full-screen one below it; one below is hidden.
    gun->gameObject().SetActive(true);
    engine::Camera* corner = MakeCamera("Corner", 3);
    // The viewport is in fractions of the screen. The gun is active again, but at depth 0 it lies
    // under the full-screen bullet camera at 2 and so drops out.
    corner->viewport = {0.75f, 0.75f, 0.25f, 0.25f};
    EXPECT_EQ(ScreenCameras::Select(engine::Camera::allCameras(), rifleScope),
              (std::vector<engine::Camera*>{bullet, corner}));
    EXPECT_NE(scope, nullptr);
}

TEST(ScreenCameras, AModelViewCameraIsLeftToItsViewInTheUi) {
    engine::World world;
    engine::Camera* gun = MakeCamera("GunCamera", 0, "MainCamera");
    // Depth 4 would put this camera above the gun's if its tag did not exclude it.
    MakeCamera("Showcase", 4, ScreenCameras::kModelViewTag);
    EXPECT_EQ(ScreenCameras::Select(engine::Camera::allCameras(), nullptr), (std::vector<engine::Camera*>{gun}));
}

}  // namespace
