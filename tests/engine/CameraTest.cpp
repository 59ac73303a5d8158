/*
 * Checks the mapping between screen pixels and world rays, and how the main camera and the list of
 * all cameras are chosen. Expected angles are worked out from the field of view and the
 * width-to-height ratio, then compared with the rays the camera returns. Screen points are in
 * pixels, with y growing upwards. The selection tests switch, retag and destroy cameras and ask
 * again as they go.
 */
#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/engine/VectorExpect.h"

namespace enginetest {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

class CameraTest : public EngineTest {
protected:
    // Puts the centre pixel at (640, 360) and the aspect at 16:9, which the numbers in the tests
    // rest on.
    CameraTest() { world.screenSize = {1280, 720}; }

    Camera& MakeCamera(std::string name, Vector3 position = {}, Vector3 euler = {}, std::string tag = "Untagged") {
        GameObject* object = GameObject::Create(std::move(name));
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        object->SetTag(std::move(tag));
        return *object->AddComponent<Camera>();
    }
};

float DegreesBetween(Vector3 a, Vector3 b) {
    // The vectors are normalised first, so the dot product is the cosine and their lengths do not
    // count.
    return std::acos(Vector3::Dot(a.Normalized(), b.Normalized())) * engine::kRadToDeg;
}

TEST_F(CameraTest, TheRayThroughTheScreenCentreIsTheCameraForward) {
    const std::vector<Vector3> turns = {{0, 0, 0}, {10, 30, 0}, {-45, 200, 15}, {80, -90, 0}};
    for (const Vector3& turn : turns) {
        Camera& camera = MakeCamera("Eye", {1, 2, 3}, turn);
        const engine::Ray ray = camera.ScreenPointToRay({640, 360, 0});
        const std::string what = std::to_string(turn.x) + ", " + std::to_string(turn.y) + ", " + std::to_string(turn.z);
        ExpectNearVector(ray.origin, {1, 2, 3}, 1e-3f, what);
        ExpectNearVector(ray.direction, camera.transform().forward(), 1e-3f, what);
        engine::DestroyImmediate(&camera.gameObject());
    }
}

TEST_F(CameraTest, TheScreenEdgesAreHalfTheFieldOfViewAway) {
    Camera& camera = MakeCamera("Eye", {}, {0, 90, 0});
    camera.fieldOfView = 40;
    const Vector3 forward = camera.transform().forward();
    // The field of view is the full vertical angle, so 40 gives 20 degrees to the top or bottom.
    // Sideways the tangent, not the angle, grows with the aspect: tan 20 is 0.364, times 1.778 is
    // 0.647, which is 32.9 degrees.
    const float halfWide = std::atan(std::tan(20 * engine::kDegToRad) * 1280.0f / 720.0f) * engine::kRadToDeg;
    struct Edge {
        Vector3 screenPoint;
        float degrees;
    };
    for (const Edge& edge : {Edge{{640, 720, 0}, 20}, Edge{{640, 0, 0}, 20}, Edge{{1280, 360, 0}, halfWide},
                             Edge{{0, 360, 0}, halfWide}})
        EXPECT_NEAR(DegreesBetween(camera.ScreenPointToRay(edge.screenPoint).direction, forward), edge.degrees, 1e-3f)
            << edge.screenPoint.x << ", " << edge.screenPoint.y;
    // The top of the screen looks up, the right looks right.
    EXPECT_GT(camera.ScreenPointToRay({640, 720, 0}).direction.y, 0);
    EXPECT_GT(Vector3::Dot(camera.ScreenPointToRay({1280, 360, 0}).direction, camera.transform().right()), 0);
}

TEST_F(CameraTest, WorldToScreenPointUndoesTheScreenRay) {
    Camera& camera = MakeCamera("Eye", {4, -1, 2}, {15, -30, 5});
    camera.fieldOfView = 25;
    for (const Vector3 pixel : {Vector3{640, 360, 0}, Vector3{0, 0, 0}, Vector3{1280, 720, 0}, Vector3{100, 650, 0}}) {
        const engine::Ray ray = camera.ScreenPointToRay(pixel);
        const Vector3 seen = ray.GetPoint(7);
        // The z of a screen point is depth along the camera's forward, not distance along the ray,
        // so a point 7 away but off-centre has a depth below 7.
        const float depth = 7 * Vector3::Dot(ray.direction, camera.transform().forward());
        ExpectNearVector(camera.WorldToScreenPoint(seen), {pixel.x, pixel.y, depth}, 1e-3f,
                         std::to_string(pixel.x) + ", " + std::to_string(pixel.y));
    }
}

TEST_F(CameraTest, AViewportNarrowsTheScreenTheCameraLooksThrough) {
    world.screenSize = {800, 600};
    Camera& camera = MakeCamera("Scope", {}, {0, 0, 0});
    camera.viewport = {0.5f, 0, 0.5f, 1};  // the right half: 400 by 600 pixels from x 400
    ExpectNearVector(camera.ScreenPointToRay({600, 300, 0}).direction, {0, 0, 1}, 1e-3f, "centre of the right half");
    // The aspect is the viewport's, 400 by 600, not the screen's: tan 30 is 0.577, times 2/3 is
    // 0.385, which is 21.05 degrees. The 30 is half the default field of view, since none is set
    // here.
    const float halfWide = std::atan(std::tan(30 * engine::kDegToRad) * 400.0f / 600.0f) * engine::kRadToDeg;
    EXPECT_NEAR(DegreesBetween(camera.ScreenPointToRay({800, 300, 0}).direction, {0, 0, 1}), halfWide, 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneOnAnActiveObjectTaggedMainCamera) {
    MakeCamera("Gun");
    Camera& scope = MakeCamera("Scope", {}, {}, "MainCamera");
    scope.SetEnabled(false);
    Camera& eye = MakeCamera("Eye", {}, {}, "MainCamera");
    eye.gameObject().SetActive(false);
    // One candidate lacks the tag, one is disabled and one is on an inactive object.
    EXPECT_EQ(Camera::main(), nullptr);

    Camera& player = MakeCamera("Player", {}, {}, "MainCamera");
    EXPECT_EQ(Camera::main(), &player);
    // Order goes by enabling, not creation: the scope was made first but joins again behind the
    // player.
    scope.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &player);  // enabled after the player's
    player.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &scope);
    scope.gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    eye.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &eye);
    engine::DestroyImmediate(&eye.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasComeByDepthThenInTheOrderTheyWereEnabled) {
    Camera& gun = MakeCamera("Gun");
    gun.depth = 5;
    Camera& backdrop = MakeCamera("Backdrop");
    backdrop.depth = -1;
    Camera& off = MakeCamera("Off");
    off.SetEnabled(false);
    Camera& scope = MakeCamera("Scope");
    scope.depth = 5;
    // Depth -1 comes first; the two at depth 5 keep their order, and the disabled camera is left
    // out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&backdrop, &gun, &scope}));
}

}  // namespace
}  // namespace enginetest
