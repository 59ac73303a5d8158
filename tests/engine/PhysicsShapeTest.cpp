/*
 * Checks whether a moving sphere or box touches a still one anywhere along a straight path, on
 * bare ColliderShape values without a world or game objects. Each row gives the end position and
 * the motion that led there, so the path starts at end minus motion: z 15 with motion 10 began at
 * z 5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ShapeQueries.h"

namespace enginetest {
namespace {

using engine::ColliderShape;
using engine::Quaternion;
using engine::Vector3;

ColliderShape Sphere(Vector3 center, float radius) {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.sphere = {center, radius};
    return shape;
}

// Takes half extents, so {1, 1, 1} is a cube of side 2.
ColliderShape Box(Vector3 center, Vector3 eulerDegrees, Vector3 halfExtents) {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.box = {center, Quaternion::Euler(eulerDegrees), halfExtents};
    return shape;
}

struct SweepCase {
    std::string name;
    ColliderShape moving;  // where it ends
    Vector3 motion;        // how far it came
    ColliderShape still;
    bool touches;
};

// Spans z 9.875 to 10.125 and 4 to either side in x and y.
const ColliderShape kWall = Box({0, 0, 10}, {}, {4, 4, 0.125f});
// A cube turned so that its top is an edge along z, and one turned so that its bottom is an
// edge along x: the edges cross like a plus sign, which only the edge-by-edge axis separates.
const ColliderShape kRidge = Box({}, {0, 0, 45}, {1, 1, 1});
// Turned by 45 degrees, each cube reaches sqrt(2) from its centre, so the edges meet at centres
// 2.83 apart.
const float kEdgeToEdge = 2 * std::sqrt(2.0f);
// At height 2.93 the face normals still show overlap: along the (1, 1, 0) direction the centres
// are 2.07 apart against a combined reach of 2.71. The height axis, at right angles to both edges,
// shows the gap of 0.1.
ColliderShape Saddle(float height, float z) { return Box({0, height, z}, {45, 0, 0}, {1, 1, 1}); }

// Just touching counts: a sphere of 0.25 at x 4.25 reaches exactly x 4, the wall's side, while one
// at 4.5 stops at 4.25 and misses. These sizes are exact in binary floating point, so those edge
// cases do not hang on rounding.
TEST(PhysicsShapeTest, SweptShapesMeetExactlyWhereTheirPathsTouch) {
    const std::vector<SweepCase> cases = {
        {"sphere through a thin wall", Sphere({0, 0, 15}, 0.25f), {0, 0, 10}, kWall, true},
        {"sphere before the wall, not moving", Sphere({0, 0, 5}, 0.25f), {}, kWall, false},
        {"sphere behind the wall, not moving", Sphere({0, 0, 15}, 0.25f), {}, kWall, false},
        {"sphere stopping short of the wall", Sphere({0, 0, 9.5f}, 0.25f), {0, 0, 10}, kWall, false},
        {"sphere passing beside the wall", Sphere({4.5f, 0, 15}, 0.25f), {0, 0, 10}, kWall, false},
        {"sphere grazing the wall's side", Sphere({4.25f, 0, 15}, 0.25f), {0, 0, 10}, kWall, true},
        {"sphere through a sphere", Sphere({0, 0, 15}, 0.25f), {0, 0, 10}, Sphere({0, 0, 10}, 0.5f), true},
        {"sphere passing a sphere", Sphere({0, 0, 15}, 0.25f), {0, 0, 10}, Sphere({1, 0, 10}, 0.5f), false},
        {"resting sphere inside a box", Sphere({0, 0, 10}, 0.25f), {}, kWall, true},
        {"box through a thin wall", Box({0, 0, 15}, {}, {0.25f, 0.25f, 0.25f}), {0, 0, 10}, kWall, true},
        {"box passing beside the wall", Box({4.5f, 0, 15}, {}, {0.25f, 0.25f, 0.25f}), {0, 0, 10}, kWall, false},
        {"box brushing a sphere", Box({0, 0, 15}, {}, {0.25f, 0.25f, 0.25f}), {0, 0, 10},
         Sphere({0, 0.5f, 10}, 0.25f), true},
        {"box passing under a sphere", Box({0, 0, 15}, {}, {0.25f, 0.25f, 0.25f}), {0, 0, 10},
         Sphere({0, 0.75f, 10}, 0.25f), false},
        {"edges crossing just apart", Saddle(kEdgeToEdge + 0.1f, 0), {}, kRidge, false},
        {"edges crossing into each other", Saddle(kEdgeToEdge - 0.05f, 0), {}, kRidge, true},
        {"box sliding just over the ridge", Saddle(kEdgeToEdge + 0.1f, 5), {0, 0, 10}, kRidge, false},
        {"box sliding across the ridge", Saddle(kEdgeToEdge - 0.05f, 5), {0, 0, 10}, kRidge, true},
        {"box before the ridge, not moving", Saddle(kEdgeToEdge - 0.05f, -5), {}, kRidge, false},
        {"box past the ridge, not moving", Saddle(kEdgeToEdge - 0.05f, 5), {}, kRidge, false},
    };
    for (const SweepCase& c : cases)
        EXPECT_EQ(engine::shapes::SweptTouch(c.moving, c.motion, c.still), c.touches) << c.name;
}

}  // namespace
}  // namespace enginetest
