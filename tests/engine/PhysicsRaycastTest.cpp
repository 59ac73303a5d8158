/*
 * Casts rays at spheres and boxes placed in a test world and checks which object is hit, how far
 * away and where. The fixture lays out a fixed set of shapes that the table of rays relies on, so
 * moving one changes the expected numbers. The other cases alter the scene between casts, by
 * switching, parenting, destroying or loading objects, and expect the next ray to see the change
 * at once, with no frame run in between.
 */
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EngineTest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/engine/ContentFixture.h"
#include "support/engine/VectorExpect.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Ray;
using engine::Vector3;

class PhysicsRaycastTest : public EngineTest {
protected:
    PhysicsRaycastTest() {
        // Lanes along +z, each with something to hit; the far sphere comes first so that
        // "nearest" cannot mean "first made".
        AddSphere("Far", {10, 0, 10}, 1, "Target");
        AddSphere("Ball", {0, 0, 10}, 1, "Target");
        // Size 0.2 along z puts the near face at 5 - 0.1 = 4.9, in front of "Far" in the same lane
        // but on another layer.
        AddBox("Shield", {10, 0, 5}, {}, {1, 1, 1}, {1, 1, 0.2f}, "Default");
        // The length comes from the scale of 4 along x, which the 90 degree turn lays along z: the
        // box spans x 4.5 to 5.5 and z 8 to 12. Ignoring either scale or turn gives other faces.
        AddBox("Plank", {5, 0, 10}, {0, 90, 0}, {4, 1, 1}, {1, 1, 1}, "Target");  // 1 wide, 4 long in z
        AddBox("Diamond", {-5, 0, 10}, {0, 45, 0}, {1, 1, 1}, {2, 2, 2}, "Target");  // an edge towards the origin
    }

    // The object has no parent yet, so its local scale is also its scale in the world.
    GameObject& Place(std::string name, Vector3 position, Vector3 euler, Vector3 scale, std::string layer) {
        GameObject* object = GameObject::Create(std::move(name));
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        object->transform().SetLocalScale(scale);
        object->SetLayer(std::move(layer));
        return *object;
    }
    engine::SphereCollider& AddSphere(std::string name, Vector3 position, float radius, std::string layer) {
        GameObject& object = Place(std::move(name), position, {}, {1, 1, 1}, std::move(layer));
        auto* sphere = object.AddComponent<engine::SphereCollider>();
        // Set after the collider is attached, so a cast has to go by the field's present value and
        // not by the one it had when the component was added.
        sphere->radius = radius;
        return *sphere;
    }
    engine::BoxCollider& AddBox(std::string name, Vector3 position, Vector3 euler, Vector3 scale, Vector3 size,
                                std::string layer) {
        GameObject& object = Place(std::move(name), position, euler, scale, std::move(layer));
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->size = size;
        return *box;
    }

    // An empty layer list means every layer. No test object may be named "none", since that is the
    // answer for a miss.
    std::string HitName(const Ray& ray, float maxDistance = 100) {
        const auto hit = engine::Physics::Raycast(ray, maxDistance, {});
        return hit ? hit->collider->gameObject().name() : "none";
    }
};

// distance and point are compared only when something is hit, so rows expecting "none" leave them
// at zero.
struct RayCase {
    std::string name;
    Ray ray;
    float maxDistance;
    std::vector<std::string_view> layers;
    std::string hit;  // object name, or "none"
    float distance = 0;
    Vector3 point;
};

TEST_F(PhysicsRaycastTest, ARayHitsTheNearestShapeOnItsLayersWithinReach) {
    // The cube is 2 wide, so half its diagonal is the square root of 2 and the edge turned to the
    // ray lies at about 8.586.
    const float diamondEdge = 10 - std::sqrt(2.0f);
    // Some rows worked out: 0.6 above the centre of a unit sphere the surface is sqrt(1 - 0.36) =
    // 0.8 nearer, so 10 - 0.8 = 9.2. A direction of length 5 still gives 9, because distance is in
    // world units and not in multiples of the direction. Reach is inclusive: 9 hits, 8.9 does not.
    // A ray starting inside a sphere does not hit it. The side-on ray at z 11.5 meets the plank
    // only because of its stretched length.
    const std::vector<RayCase> cases = {
        {"sphere straight on", {{0, 0, 0}, {0, 0, 1}}, 100, {}, "Ball", 9, {0, 0, 9}},
        {"sphere off its centre", {{0, 0.6f, 0}, {0, 0, 1}}, 100, {}, "Ball", 9.2f, {0, 0.6f, 9.2f}},
        {"direction not of unit length", {{0, 0, 0}, {0, 0, 5}}, 100, {}, "Ball", 9, {0, 0, 9}},
        {"grazing the sphere's top", {{0, 1, 0}, {0, 0, 1}}, 100, {}, "Ball", 10, {0, 1, 10}},
        {"passing over the sphere", {{0, 1.5f, 0}, {0, 0, 1}}, 100, {}, "none", 0, {}},
        {"sphere behind the origin", {{0, 0, 20}, {0, 0, 1}}, 100, {}, "none", 0, {}},
        {"starting inside the sphere", {{0, 0, 10}, {0, 0, 1}}, 100, {}, "none", 0, {}},
        {"reach short of the sphere", {{0, 0, 0}, {0, 0, 1}}, 8.9f, {}, "none", 0, {}},
        {"reach exactly to the sphere", {{0, 0, 0}, {0, 0, 1}}, 9, {}, "Ball", 9, {0, 0, 9}},
        {"turned, stretched box end on", {{5, 0, 0}, {0, 0, 1}}, 100, {}, "Plank", 8, {5, 0, 8}},
        {"turned, stretched box side on", {{3, 0, 11.5f}, {1, 0, 0}}, 100, {}, "Plank", 1.5f, {4.5f, 0, 11.5f}},
        {"beside the turned box", {{5.6f, 0, 0}, {0, 0, 1}}, 100, {}, "none", 0, {}},
        {"box turned onto its edge", {{-5, 0, 0}, {0, 0, 1}}, 100, {}, "Diamond", diamondEdge, {-5, 0, diamondEdge}},
        {"nearest of two on every layer", {{10, 0, 0}, {0, 0, 1}}, 100, {}, "Shield", 4.9f, {10, 0, 4.9f}},
        {"the nearer one's layer left out", {{10, 0, 0}, {0, 0, 1}}, 100, {"Target"}, "Far", 9, {10, 0, 9}},
        {"one of several layers", {{10, 0, 0}, {0, 0, 1}}, 100, {"Wall", "Target"}, "Far", 9, {10, 0, 9}},
        {"no shape on the layer", {{10, 0, 0}, {0, 0, 1}}, 100, {"Wall"}, "none", 0, {}},
        {"from behind, nearest first", {{10, 0, 20}, {0, 0, -1}}, 100, {}, "Far", 9, {10, 0, 11}},
        {"zero direction", {{0, 0, 0}, {0, 0, 0}}, 100, {}, "none", 0, {}},
    };
    auto& physics = world.Get<engine::PhysicsWorld>();
    for (const RayCase& c : cases) {
        const auto hit = physics.Raycast(c.ray, c.maxDistance, c.layers);
        // An assert, since distance and point mean nothing once the wrong object is hit; it ends
        // the whole table at the first such row.
        ASSERT_EQ(hit ? hit->collider->gameObject().name() : "none", c.hit) << c.name;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        ExpectNearVector(hit->point, c.point, 1e-4f, c.name);
    }
}

TEST_F(PhysicsRaycastTest, OnlyEnabledCollidersOfActiveObjectsAreHit) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    GameObject& ball = *GameObject::Find("Ball");
    auto* collider = ball.GetComponent<engine::SphereCollider>();
    // "Ball" is alone in its lane, so with it out of play the ray finds nothing at all.
    collider->SetEnabled(false);
    EXPECT_EQ(HitName(ray), "none");
    collider->SetEnabled(true);
    EXPECT_EQ(HitName(ray), "Ball");

    ball.SetActive(false);
    EXPECT_EQ(HitName(ray), "none");
    ball.SetActive(true);
    EXPECT_EQ(HitName(ray), "Ball");

    // A parent switched off takes its children's colliders out too.
    GameObject* holder = GameObject::Create("Holder");
    ball.transform().SetParent(&holder->transform());
    holder->SetActive(false);
    EXPECT_EQ(HitName(ray), "none");

    engine::DestroyImmediate(holder);
    EXPECT_EQ(HitName(ray), "none");
    // A new sphere in the same spot shows that the lane works again after the destroyed one, and
    // that the hit is not a leftover.
    AddSphere("Ball 2", {0, 0, 10}, 1, "Target");
    EXPECT_EQ(HitName(ray), "Ball 2");
}

TEST_F(PhysicsRaycastTest, ScaleAndParentsShapeTheColliderInTheWorld) {
    GameObject* parent = GameObject::Create("Stand");
    parent->transform().SetPosition({0, 0, 30});
    parent->transform().SetLocalScale({3, 3, 3});
    engine::SphereCollider& sphere = AddSphere("Globe", {}, 0.5f, "Default");
    sphere.center = {0, 1, 0};
    // The false keeps the local values, so the stand's transform applies in full: the centre (0,
    // 1, 0) times 3, moved by (0, 0, 30), and the radius 0.5 times 3.
    sphere.transform().SetParent(&parent->transform(), false);  // world centre (0, 3, 30), radius 1.5

    const auto hit = engine::Physics::Raycast({{0, 3, 20}, {0, 0, 1}}, 100, {});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &sphere);
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);
    // The globe's top is at 3 + 1.5 = 4.5, so a ray at 4.6 just clears it.
    EXPECT_FALSE(engine::Physics::Raycast({{0, 4.6f, 20}, {0, 0, 1}}, 100, {}));
}

TEST_F(PhysicsRaycastTest, CollidersComeFromContent) {
    // The template names its colliders as text, so their types must be registered before it is
    // read.
    engine::RegisterPhysicsTypes();
    ContentFixture content;
    content.Write("project.json", R"({"layers": ["Target"]})");
    content.Write("templates/Post.json", R"({"name": "Post", "layer": "Target", "position": [0, 0, 40],
        "components": [{"BoxCollider": {"center": [0, 2, 0], "size": [1, 4, 1], "isTrigger": false}}],
        "children": [{"name": "Knob", "position": [0, 5, 0],
                      "components": [{"SphereCollider": {"radius": 0.5, "center": [0, 0, 0]}}]}]})");
    std::string error;
    const engine::Template* post = world.content().FindTemplate("Post", error);
    ASSERT_NE(post, nullptr) << error;
    GameObject* made = engine::Instantiate(*post);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->GetComponent<engine::BoxCollider>()->isTrigger);

    // The box is centred 2 above the post and 4 high, so it covers y 0 to 4 and a ray at 3.5 meets
    // it. Its near face is at 40 - 0.5 = 39.5, which is 9.5 from the start.
    const auto body = engine::Physics::Raycast({{0, 3.5f, 30}, {0, 0, 1}}, 100, {"Target"});
    ASSERT_TRUE(body);
    EXPECT_EQ(body->collider->gameObject().name(), "Post");
    EXPECT_NEAR(body->distance, 9.5f, 1e-4f);
    // At y 5 the ray passes over the box and can meet only the knob, whose place is the post's
    // position plus its own. No layer filter here, as the child's JSON names no layer.
    const auto knob = engine::Physics::Raycast({{0, 5, 30}, {0, 0, 1}}, 100, {});
    ASSERT_TRUE(knob);
    EXPECT_EQ(knob->collider->gameObject().name(), "Knob");
    EXPECT_NEAR(knob->distance, 9.5f, 1e-4f);
}

}  // namespace
}  // namespace enginetest
