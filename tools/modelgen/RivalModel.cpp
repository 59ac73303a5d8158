/*
 * Builds the rival as a tree of named nodes with simple solids hung on them and returns the
 * finished Model. Make adds its materials, works up from the legs to the cap and then poses the
 * arms; AddRifle adds two more materials and hangs the gun under the arms node it is handed.
 * Positions are written in the model's frame even for nested nodes, so a child's numbers can be
 * compared directly with its parent's. A parent has to be added before its children, because its
 * index goes into their AddNode calls.
 */
#include "tools/modelgen/RivalModel.h"

#include <cmath>

#include "tools/modelgen/Shapes.h"

namespace modelgen {

namespace {

constexpr Vec3 kRivalArmsPivot{0.25f, 1.35f, 0.15f};
// The parts in AddRifle are offsets from this point, so moving it carries the whole gun. The hands
// in Make have their own coordinates and would stay behind.
constexpr Vec3 kRivalRiflePivot{0.12f, 1.41f, 0.45f};  // the template's Rifle, under Arms
constexpr Vec3 kRivalForward{0, 0, 1};

}  // namespace

Model RivalModel::Make() {
    Model model("rival_marksman", "Rival");
    const int camo = model.AddMaterial({"Camouflage", {1, 1, 1, 1}, "camouflage", 0, 0.95f, false});
    const int trousers = model.AddMaterial({"Trousers", {0.26f, 0.28f, 0.2f, 1}, "camouflage", 0, 0.95f, false});
    const int skin = model.AddMaterial({"Skin", {0.86f, 0.68f, 0.52f, 1}, "", 0, 0.7f, false});
    const int leather = model.AddMaterial({"Leather", {0.22f, 0.16f, 0.1f, 1}, "", 0, 0.7f, false});
    const int cap = model.AddMaterial({"Cap", {0.18f, 0.2f, 0.14f, 1}, "", 0, 0.9f, false});
    const int body = model.AddNode("Body", 0, {0, 0, 0});

    // Legs a stride apart, the left foot forward, in boots.
    const int legs = model.AddNode("Legs", body, {0, 0.45f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        // The model faces +z with its left at -x, so side -1 is the left leg. Ankles at z 0.05 and
        // -0.04 make a stride of 0.09.
        const float forward = side < 0 ? 0.05f : -0.04f;
        AddLimb(model, legs, trousers, {side * 0.1f, 0.92f, 0}, {side * 0.12f, 0.1f, forward}, 0.085f, 0.055f);
        Shapes::Ellipsoid(model.MeshOf(legs, leather), model.FrameOf(legs, Frame::Along({side * 0.12f, 0.06f, forward + 0.04f}, kRivalForward)),
                          {0.055f, 0.12f, 0.06f}, 5, 8, 2);
    }
    const int torso = model.AddNode("Torso", body, {0, 1.2f, 0});
    // Profile points are radius, then distance along the axis. The widest, 0.23 at 0.48, lies at y
    // 1.36, and the 0.6 scale flattens it to 0.138 front to back.
    Shapes::Lathe(model.MeshOf(torso, camo), model.FrameOf(torso, Frame::Along({0, 0.88f, 0}, {0, 1, 0})),
                  {{0.17f, 0}, {0.2f, 0.17f}, {0.23f, 0.48f}, {0.19f, 0.6f}, {0.07f, 0.64f}}, {12, true, {1, 0.6f}}, 2);
    // The belt must stay just outside the torso or it vanishes inside. At y 0.9 the torso's radius
    // is about 0.1735 against 0.178 here, and the depth scale is 0.62 against 0.6.
    Shapes::Lathe(model.MeshOf(torso, leather), model.FrameOf(torso, Frame::Along({0, 0.9f, 0}, {0, 1, 0})), {{0.178f, 0}, {0.185f, 0.05f}},
                  {12, false, {1, 0.62f}}, 2);
    const int head = model.AddNode("Head", body, {0, 1.66f, 0});
    Shapes::Ellipsoid(model.MeshOf(head, skin), model.FrameOf(head, Vec3{0, 1.66f, 0}), {0.11f, 0.13f, 0.12f}, 8, 12, 2);
    Shapes::Ellipsoid(model.MeshOf(head, skin), model.FrameOf(head, Vec3{0, 1.65f, 0.12f}), {0.02f, 0.03f, 0.02f}, 4, 6, 2);
    const int capNode = model.AddNode("Cap", body, {0, 1.78f, 0.02f});
    // The cap starts at y 1.73, below the top of the head at 1.79, and closes over it at 1.83. Its
    // radius of 0.122 clears the head, which is about 0.1 deep at that height.
    Shapes::Lathe(model.MeshOf(capNode, cap), model.FrameOf(capNode, Frame::Along({0, 1.73f, 0}, {0, 1, 0})),
                  {{0.122f, 0}, {0.125f, 0.04f}, {0.1f, 0.08f}, {0.04f, 0.1f}}, {12, true, {1, 1}}, 2);
    // The brim spans about z 0.11 to 0.21, so its back edge sinks into the cap's 0.122 radius and
    // leaves no gap.
    Shapes::Box(model.MeshOf(capNode, cap), model.FrameOf(capNode, Frame::At({0, 1.745f, 0.16f}).PitchedAboutRight(-8)), {0.2f, 0.012f, 0.1f}, 2);

    // Both arms hold the rifle, turning as one about the Arms pivot.
    const int arms = model.AddNode("Arms", body, kRivalArmsPivot);
    // The forearm is a sibling of the upper arm, not its child, so only turning Arms keeps the
    // elbow joined. The elbow's position is repeated in both limbs and in the forearm's node;
    // change all of them together, on either side.
    const int upper = model.AddNode("Upper Arm", arms, {0.2f, 1.45f, 0.02f});
    AddLimb(model, upper, camo, {0.2f, 1.45f, 0.02f}, {0.26f, 1.26f, 0.2f}, 0.06f, 0.05f);
    const int fore = model.AddNode("Forearm", arms, {0.26f, 1.26f, 0.2f});
    AddLimb(model, fore, camo, {0.26f, 1.26f, 0.2f}, {0.16f, 1.37f, 0.36f}, 0.05f, 0.04f);
    const int leftUpper = model.AddNode("Left Upper Arm", arms, {-0.18f, 1.45f, 0.05f});
    AddLimb(model, leftUpper, camo, {-0.18f, 1.45f, 0.05f}, {-0.1f, 1.2f, 0.35f}, 0.06f, 0.05f);
    const int leftFore = model.AddNode("Left Forearm", arms, {-0.1f, 1.2f, 0.35f});
    AddLimb(model, leftFore, camo, {-0.1f, 1.2f, 0.35f}, {0.08f, 1.35f, 0.62f}, 0.05f, 0.04f);
    for (const bool right : {true, false}) {
        const Vec3 at = right ? Vec3{0.14f, 1.37f, 0.4f} : Vec3{0.11f, 1.36f, 0.66f};
        const int hand = model.AddNode(right ? "Right Hand" : "Left Hand", arms, at);
        Shapes::Ellipsoid(model.MeshOf(hand, skin), model.FrameOf(hand, Frame::Along(at, kRivalForward)), {0.035f, 0.06f, 0.045f}, 5, 8, 2);
    }
    AddRifle(model, arms);
    return model;
}

void RivalModel::AddLimb(Model& model, int node, int material, Vec3 from, Vec3 to, float radiusFrom, float radiusTo) {
    const Vec3 d = to - from;
    const float length = std::sqrt(Vec3::Dot(d, d));
    Shapes::Lathe(model.MeshOf(node, material), model.FrameOf(node, Frame::Along(from, d)),
                  {{radiusFrom * 0.8f, -0.02f}, {radiusFrom, 0.03f}, {radiusTo, length - 0.02f}, {radiusTo * 0.8f, length + 0.02f}}, {8, true, {1, 1}},
                  2);
}

void RivalModel::AddRifle(Model& model, int arms) {
    const int steel = model.AddMaterial({"Steel", {0.12f, 0.12f, 0.13f, 1}, "metal", 0.85f, 0.45f, false});
    const int wood = model.AddMaterial({"Wood", {0.55f, 0.36f, 0.2f, 1}, "wood", 0, 0.6f, false});
    const Vec3 p = kRivalRiflePivot;
    const int rifle = model.AddNode("Rifle", arms, p);
    Shapes::Box(model.MeshOf(rifle, steel), model.FrameOf(rifle, p + Vec3{0, 0.01f, 0.06f}), {0.05f, 0.06f, 0.22f}, 4);
    Shapes::Box(model.MeshOf(rifle, wood), model.FrameOf(rifle, p + Vec3{0, -0.015f, 0.36f}), {0.05f, 0.05f, 0.32f}, 3);
    // The stock's side outline (z, y) runs back to the shoulder.
    const int stock = model.AddNode("Stock", rifle, p + Vec3{0, -0.02f, -0.15f});
    // Maps the outline's first number to model z and its second to y, leaving the thickness along
    // x. The butt at -0.32 therefore ends at z 0.45 - 0.32 = 0.13.
    const Frame side{p, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    Shapes::Extrusion(model.MeshOf(stock, wood), model.FrameOf(stock, side),
                      {{-0.05f, 0.03f}, {-0.3f, 0.03f}, {-0.32f, 0.035f}, {-0.32f, -0.08f}, {-0.27f, -0.08f}, {-0.12f, -0.04f}, {-0.07f, -0.08f},
                       {-0.04f, -0.08f}, {-0.04f, -0.02f}},
                      0.045f, 3);
    const int barrel = model.AddNode("Barrel", rifle, p + Vec3{0, 0.02f, 0.45f});
    // The barrel starts inside the receiver, which reaches 0.17 ahead of the pivot, and ends at
    // 0.9.
    Shapes::Lathe(model.MeshOf(barrel, steel), model.FrameOf(barrel, Frame::Along(p + Vec3{0, 0.02f, 0.0f}, kRivalForward)),
                  {{0.016f, 0}, {0.016f, 0.2f}, {0.011f, 0.9f}}, {8, false, {1, 1}}, 4);
    const int scope = model.AddNode("Scope", rifle, p + Vec3{0, 0.09f, 0.12f});
    Shapes::Lathe(model.MeshOf(scope, steel), model.FrameOf(scope, Frame::Along(p + Vec3{0, 0.09f, -0.04f}, kRivalForward)),
                  {{0.022f, 0}, {0.02f, 0.06f}, {0.02f, 0.22f}, {0.03f, 0.28f}, {0.03f, 0.32f}}, {10, false, {1, 1}}, 4);
    // Joins scope to receiver: it spans 0.04 to 0.08 above the pivot, from the receiver's top to
    // just inside the tube, whose underside is at 0.07.
    Shapes::Box(model.MeshOf(scope, steel), model.FrameOf(scope, p + Vec3{0, 0.06f, 0.12f}), {0.02f, 0.04f, 0.12f}, 4);
    // A bare point with no mesh, on the barrel's axis and 0.02 beyond its end. It does not follow
    // the profile, so a change of barrel length has to be repeated here.
    model.AddNode("Muzzle", rifle, p + Vec3{0, 0.02f, 0.92f});
}

}  // namespace modelgen
