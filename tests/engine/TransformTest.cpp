/*
 * Checks rotations and the transform hierarchy on left-handed axes, where x is right, y is up and
 * z is forward. The Euler tests work on Quaternion and Vector3 alone. The others build small
 * hierarchies in the fixture's world and compare world placement with local placement worked out
 * by hand. A local point is scaled, then rotated, then moved by its parent, and setting a world
 * value goes through the inverse of that. Results are compared with a tolerance, since the
 * trigonometry rounds.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr Vector3 kRight{1, 0, 0}, kLeft{-1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0}, kForward{0, 0, 1},
    kBack{0, 0, -1};

std::string Show(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // A NaN in either vector makes this comparison false, so it counts as a failure.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

// Angles compared on the circle, so that 359.9999 is 0.
::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected) {
    auto apart = [](float a, float b) {
        // The shorter way round is taken: 350 and 10 differ by 340, which gives 20.
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    };
    // Compared angle by angle, so two triples that describe the same rotation, such as (180, 0, 0)
    // and (0, 180, 180), do not match.
    if (apart(actual.x, expected.x) < 1e-2f && apart(actual.y, expected.y) < 1e-2f &&
        apart(actual.z, expected.z) < 1e-2f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

class TransformTest : public EngineTest {
protected:
    Transform& Make(std::string name, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(std::move(name));
        // Passing false keeps the local placement, so the new object is placed relative to its
        // parent.
        if (parent) object->transform().SetParent(parent, false);
        return object->transform();
    }
};

TEST(EulerTest, AnglesApplyZThenXThenYOnLeftHandedAxes) {
    struct Case {
        Vector3 degrees;
        Vector3 input;
        Vector3 output;
    };
    // The rows with two angles fix the order, because the other order gives a different vector.
    // With (90, 90, 0), pitch turns forward to down and yaw leaves it there; yaw first would end
    // at right. With (90, 0, 90), roll turns right to up and pitch turns that to forward; pitch
    // first would end at up.
    const Case cases[] = {
        {{0, 90, 0}, kForward, kRight},  // yaw right
        {{90, 0, 0}, kForward, kDown},   // pitch down
        {{0, 0, 90}, kRight, kUp},       // roll
        {{0, -90, 0}, kForward, kLeft},
        {{0, 180, 0}, kRight, kLeft},
        {{90, 90, 0}, kForward, kDown},    // x before y
        {{90, 0, 90}, kRight, kForward},   // z before x
        {{0, 90, 90}, kRight, kUp},        // z before y
        {{30, 0, 0}, kUp, {0, std::cos(30 * engine::kDegToRad), std::sin(30 * engine::kDegToRad)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.degrees) + " applied to " + Show(c.input));
        EXPECT_TRUE(Near(Quaternion::Euler(c.degrees) * c.input, c.output));
    }
}

TEST(EulerTest, EulerAnglesReadBackInTheRangeOfAFullTurn) {
    struct Case {
        Vector3 degrees;
        Vector3 readBack;
    };
    // Pitch reads back within a quarter turn of level, so -85 becomes 275, but 180 cannot be given
    // as a pitch. The same rotation then comes back as a yaw and a roll of 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},   {{-30, 400, -90}, {330, 40, 270}},
        {{80, 200, 170}, {80, 200, 170}}, {{-85, 359, 1}, {275, 359, 1}}, {{90, 30, 0}, {90, 30, 0}},
        {{180, 0, 0}, {0, 180, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.degrees));
        const Vector3 angles = Quaternion::Euler(c.degrees).EulerAngles();
        EXPECT_TRUE(SameAngles(angles, c.readBack));
        for (const float part : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(part, 0.0f);
            // Strictly below 360: a tiny negative angle that rounds up to 360 when wrapped has to
            // come back as 0.
            EXPECT_LT(part, 360.0f);
        }
    }
}

TEST(EulerTest, StraightUpOrDownTheAnglesStillGiveTheSameRotation) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so the angles are not
    // unique: (90, 30, 20) is the same rotation as (90, 10, 0). The test therefore compares where
    // the axes end up and not the angles.
    for (const Vector3 degrees : {Vector3{90, 30, 20}, Vector3{-90, 10, 70}, Vector3{270, 200, 45}}) {
        SCOPED_TRACE(Show(degrees));
        const Quaternion rotation = Quaternion::Euler(degrees);
        const Quaternion readBack = Quaternion::Euler(rotation.EulerAngles());
        for (const Vector3 axis : {kRight, kUp, kForward}) EXPECT_TRUE(Near(readBack * axis, rotation * axis, 1e-3f));
    }
}

TEST(EulerTest, CrossProductsFollowTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(kUp, kForward), kRight);
    EXPECT_EQ(Vector3::Cross(kForward, kRight), kUp);
    EXPECT_EQ(Vector3::Cross(kRight, kUp), kForward);
    // A vector without length has no direction and stays zero, where a plain division would give
    // NaN.
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3{3, 0, 4}.Normalized(), {0.6f, 0, 0.8f}));
}

TEST_F(TransformTest, AChildIsPlacedThroughItsParentsPositionRotationAndScale) {
    Transform& parent = Make("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child", &parent);
    child.SetLocalPosition({0, 0, 1});
    child.SetLocalScale({1, 1, 3});

    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved
    // by 10 to (12, 0, 0).
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), kRight));
    EXPECT_TRUE(Near(child.right(), kBack));
    EXPECT_TRUE(Near(child.up(), kUp));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 6}));
    EXPECT_TRUE(SameAngles(child.eulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    // A direction is rotated but not scaled, so it keeps length 1 under a parent of scale 2.
    EXPECT_TRUE(Near(parent.TransformDirection(kForward), kRight));

    // Backwards through the parent: the offset is (0, 0, -4), undoing the yaw gives (4, 0, 0), and
    // dividing by the scale gives (2, 0, 0).
    child.SetPosition({10, 0, -4});
    EXPECT_TRUE(Near(child.localPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(child.position(), {10, 0, -4}));
    // The move is in world units; the parent's scale does not double it.
    child.Translate({0, 1, 0});
    EXPECT_TRUE(Near(child.position(), {10, 1, -4}));
    // The parent already turns by 90, so a world yaw of 180 leaves 90 for the local rotation.
    child.SetRotation(Quaternion::Euler({0, 180, 0}));
    EXPECT_TRUE(SameAngles(child.localEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(child.forward(), kBack));

    const Vector3 point{-3, 7, 0.5f};
    EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(point)), point));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    Transform& parent = Make("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    struct Case {
        bool worldPositionStays;
        Vector3 position;
        Vector3 forward;
        Vector3 lossyScale;
    };
    // In the second row the local (1, 2, 3) is kept: scaled to (2, 4, 6), turned to (6, 4, -2) and
    // moved by 10 along x. In the first row the local values are recomputed so that the world ones
    // stay the same.
    const Case cases[] = {
        {true, {1, 2, 3}, kForward, {1, 1, 1}},
        {false, {16, 4, -2}, kRight, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldPositionStays ? "world placement stays" : "local placement stays");
        Transform& object = Make("Object");
        object.SetLocalPosition({1, 2, 3});
        object.SetParent(&parent, c.worldPositionStays);
        EXPECT_EQ(object.parent(), &parent);
        EXPECT_TRUE(Near(object.position(), c.position));
        EXPECT_TRUE(Near(object.forward(), c.forward));
        EXPECT_TRUE(Near(object.lossyScale(), c.lossyScale));

        // Without a parent, local and world placement are the same, so the scale once inherited
        // must now be in the local scale.
        object.SetParent(nullptr, true);
        EXPECT_EQ(object.parent(), nullptr);
        EXPECT_TRUE(Near(object.position(), c.position));
        EXPECT_TRUE(Near(object.localScale(), c.lossyScale));
        // A detached object has to be listed among the scene's roots again.
        const auto& roots = world.activeScene()->rootObjects();
        EXPECT_NE(std::find(roots.begin(), roots.end(), &object.gameObject()), roots.end());
        engine::DestroyImmediate(&object.gameObject());
    }
}

TEST_F(TransformTest, AnObjectCannotBeParentedUnderItsOwnDescendant) {
    Transform& root = Make("Root");
    Transform& child = Make("Child", &root);
    Transform& grandchild = Make("Grandchild", &child);
    // Accepting this would close a loop in which walking up the parents never ends. The refusal
    // must leave the existing links untouched.
    root.SetParent(&grandchild);
    EXPECT_TRUE(traces.Contains("log", "cannot parent \"Root\" under its own descendant \"Grandchild\""));
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);
    root.SetParent(&root);
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(TransformTest, ChildrenAreOrderedAndFoundByNameOrPath) {
    Transform& root = Make("Root");
    Transform& a = Make("A", &root);
    Transform& b = Make("B", &root);
    Transform& c = Make("C", &a);
    a.gameObject().SetActive(false);  // found all the same

    EXPECT_EQ(root.childCount(), 2u);
    EXPECT_EQ(root.GetChild(0), &a);
    EXPECT_EQ(root.GetChild(1), &b);
    EXPECT_EQ(root.GetChild(2), nullptr);
    struct Case {
        const char* path;
        Transform* found;
    };
    // A path starts at the children, and each part names a direct child of the one before. So "C"
    // is not found although it is a grandchild, and neither is the root's own name or an empty
    // path.
    const Case cases[] = {{"A", &a},         {"B", &b},      {"A/C", &c},        {"C", nullptr},
                          {"B/C", nullptr},  {"", nullptr},  {"Root", nullptr},  {"A/C/D", nullptr}};
    for (const Case& test : cases) EXPECT_EQ(root.Find(test.path), test.found) << test.path;

    b.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1u);
    // An index past the end is clamped to the last place, here 1.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.GetSiblingIndex(), 1u);

    EXPECT_EQ(&c.root(), &root);
    EXPECT_TRUE(c.IsChildOf(root));
    // A transform counts as a child of itself.
    EXPECT_TRUE(c.IsChildOf(c));
    EXPECT_FALSE(root.IsChildOf(c));
    EXPECT_FALSE(b.IsChildOf(a));
    EXPECT_EQ(c.gameObject().Path(), root.gameObject().scene()->name() + "/Root/A/C");
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
    struct Case {
        Vector3 from;
        Vector3 point;
        Vector3 eulerAngles;
    };
    // Looking down is a positive pitch, so a point above gives -45, read back as 315. A point to
    // the left is a yaw of -90, read back as 270.
    const Case cases[] = {
        {{0, 0, 0}, {5, 0, 5}, {0, 45, 0}},
        {{0, 0, 0}, {0, -1, 1}, {45, 0, 0}},
        {{1, 1, 1}, {1, 1, -9}, {0, 180, 0}},
        {{0, 0, 0}, {-3, 3, 0}, {315, 270, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.from) + " looking at " + Show(c.point));
        Transform& eye = Make("Eye");
        eye.SetPosition(c.from);
        eye.LookAt(c.point);
        EXPECT_TRUE(Near(eye.forward(), (c.point - c.from).Normalized()));
        // The forward direction alone leaves the roll open. An up axis that points upwards and a
        // level right axis settle it.
        EXPECT_GT(Vector3::Dot(eye.up(), kUp), 0.0f);
        EXPECT_NEAR(eye.right().y, 0.0f, 1e-5f) << "no roll";
        EXPECT_TRUE(SameAngles(eye.eulerAngles(), c.eulerAngles));
    }
    Transform& eye = Make("Up");
    eye.LookAt({0, 5, 0});
    // Looking straight up leaves the yaw undefined, so just the forward direction is checked.
    EXPECT_TRUE(Near(eye.forward(), kUp));
    const Vector3 before = eye.forward();
    eye.LookAt(eye.position());  // no direction: nothing changes
    EXPECT_EQ(eye.forward(), before);
}

}  // namespace
}  // namespace enginetest
