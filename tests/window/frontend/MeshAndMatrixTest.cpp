/*
 * Holds the built-in meshes to their bounds, unit normals and winding, and holds Matrix4 to the
 * engine's own answers. The projection and placement tests build a scene from game objects, send
 * the same points through Matrix4 and through Camera or Transform, and compare the results, so the
 * renderer and the engine cannot drift apart unnoticed. The normal test needs no scene, as a right
 * angle can be checked from the matrix alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/render/BuiltInMeshes.h"
#include "app/render/Matrix4.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

struct ShapeCase {
    const char* name;
    Vector3 low, high;  // the bounds the shape is documented to fill
};

TEST(BuiltInMeshes, EveryShapeFillsItsBoundsAndFacesOutward) {
    const ShapeCase shapes[] = {
        {"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},   {"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},           {"Disc", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},     {"Plane", {-5, 0, -5}, {5, 0, 5}},
    };
    for (const ShapeCase& shape : shapes) {
        const auto mesh = BuiltInMeshes::Make(shape.name);
        ASSERT_TRUE(mesh) << shape.name;
        ASSERT_FALSE(mesh->indices.empty()) << shape.name;
        ASSERT_EQ(mesh->indices.size() % 3, 0u) << shape.name;
        // Starts inside out, so the first vertex replaces both bounds.
        Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : mesh->vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y), std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y), std::max(high.z, v.position.z)};
            EXPECT_NEAR(v.normal.Magnitude(), 1, 1e-4f) << shape.name;
        }
        for (const auto& [got, want] : {std::pair{low, shape.low}, std::pair{high, shape.high}}) {
            EXPECT_NEAR(got.x, want.x, 1e-4f) << shape.name;
            EXPECT_NEAR(got.y, want.y, 1e-4f) << shape.name;
            EXPECT_NEAR(got.z, want.z, 1e-4f) << shape.name;
        }
        // Front faces wind anticlockwise on screen: the edges' cross product points away from
        // the side the normals face.
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            ASSERT_LT(mesh->indices[i + 2], mesh->vertices.size()) << shape.name;
            const MeshVertex& a = mesh->vertices[mesh->indices[i]];
            const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
            const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
            const Vector3 cross = Vector3::Cross(b.position - a.position, c.position - a.position);
            // Summing the three vertex normals gives the facing of a curved patch as well as a
            // flat one. A triangle with no area has a zero cross product and fails here too,
            // because the comparison is strict.
            EXPECT_LT(Vector3::Dot(cross, a.normal + b.normal + c.normal), 0) << shape.name << " triangle " << i / 3;
        }
    }
    // An unknown name yields nothing, not a default shape.
    EXPECT_FALSE(BuiltInMeshes::Make("Teapot"));
}

TEST(Matrix4, TheProjectionPutsPointsWhereTheCameraSaysTheyAre) {
    engine::World world;
    world.screenSize = {1280, 720};
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform().SetPosition({1, 2, -3});
    eye->transform().SetRotation(Quaternion::Euler({10, 30, 5}));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    // The view applies first, taking world space to camera space, and the projection second. The
    // aspect ratio must match the world's 1280 by 720 screen, or x would disagree with the camera.
    const Matrix4 viewProjection =
        Matrix4::Perspective(camera->fieldOfView, 1280.0f / 720.0f, camera->nearClipPlane, camera->farClipPlane) *
        Matrix4::View(eye->transform().position(), eye->transform().rotation());
    // Points in the eye's own space, where +z is forward, at depths from 5 to 900.
    for (const Vector3 local : {Vector3{0, 0, 10}, Vector3{2, -1, 5}, Vector3{-3, 2, 40}, Vector3{0.5f, 0.5f, 900}}) {
        const Vector3 world_point = eye->transform().TransformPoint(local);
        const Vector3 clip = viewProjection.TransformPoint(world_point);
        const Vector3 expected = camera->WorldToScreenPoint(world_point);
        // Maps -1..1 onto pixels: a clip x of 0 gives 640. This works because TransformPoint's
        // result is already divided by w.
        EXPECT_NEAR((clip.x + 1) * 0.5f * 1280, expected.x, 0.05f);
        EXPECT_NEAR((clip.y + 1) * 0.5f * 720, expected.y, 0.05f);
        EXPECT_GT(clip.z, -1);
        EXPECT_LT(clip.z, 1);
    }
    const Vector3 atNear = viewProjection.TransformPoint(eye->transform().TransformPoint({0, 0, camera->nearClipPlane}));
    const Vector3 atFar = viewProjection.TransformPoint(eye->transform().TransformPoint({0, 0, camera->farClipPlane}));
    // Depth runs from -1 at the near plane to 1 at the far one, OpenGL's default convention.
    EXPECT_NEAR(atNear.z, -1, 1e-3f);
    EXPECT_NEAR(atFar.z, 1, 1e-3f);
}

TEST(Matrix4, AnObjectIsPlacedThroughItsParentsAsTheEngineDoes) {
    engine::World world;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalPosition({3, 0, 1});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    // Uneven scale above a rotated child shears it, which a single position, rotation and scale
    // cannot express, so the matrix has to carry the whole parent chain.
    parent->transform().SetLocalScale({2, 1, 0.5f});
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform().SetParent(&parent->transform(), false);
    // Set after the parenting, so these values are relative to the parent.
    child->transform().SetLocalPosition({1, 2, 3});
    child->transform().SetLocalEulerAngles({30, 0, 45});
    const Matrix4 placed = Matrix4::WorldOf(child->transform());
    // The origin tests the translation alone; the other two points bring in rotation and scale.
    for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.3f, -0.7f, 2}}) {
        const Vector3 expected = child->transform().TransformPoint(p);
        const Vector3 got = placed.TransformPoint(p);
        EXPECT_NEAR(got.x, expected.x, 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 1e-4f);
        EXPECT_NEAR(got.z, expected.z, 1e-4f);
    }
}

TEST(Matrix4, NormalsStayPerpendicularToStretchedSurfaces) {
    // A slope in a stretched object: its normal must stay at right angles to the slope.
    const Matrix4 stretch = Matrix4::TranslationRotationScale({0, 0, 0}, Quaternion::Euler({0, 0, 20}), {4, 1, 1});
    // Leaving out the 20 degree turn, stretching x by 4 takes the slope (1, 1) to (4, 1). The same
    // matrix would take the normal to (-4, 1), whose dot product with the slope is -15; dividing x
    // by 4 instead gives (-0.25, 1) and a dot product of 0.
    const Vector3 along = Vector3{1, 1, 0}.Normalized(), normal = Vector3{-1, 1, 0}.Normalized();
    const auto n = stretch.NormalMatrix();
    // The nine values are stored column by column: n[0] to n[2] is where the x axis goes.
    const Vector3 movedNormal{n[0] * normal.x + n[3] * normal.y + n[6] * normal.z,
                              n[1] * normal.x + n[4] * normal.y + n[7] * normal.z,
                              n[2] * normal.x + n[5] * normal.y + n[8] * normal.z};
    EXPECT_NEAR(Vector3::Dot(movedNormal, stretch.TransformDirection(along)), 0, 1e-5f);
    // A zero vector would pass the right-angle check as well.
    EXPECT_GT(movedNormal.Magnitude(), 0.01f);
}

}  // namespace
