/*
 * Assembles the targets out of Shapes calls, one function to a target. A function registers
 * materials, adds nodes and then fills the mesh belonging to a pair of node and material, so one
 * node can carry several materials. AddMaterial and AddNode return the indices that later calls
 * need, which fixes that order. Shape positions are measured from the target's origin and not from
 * the node they hang on, with -z towards the shooter. Many parts run a little way into their
 * neighbours, which hides the joints.
 */
#include "tools/modelgen/TargetModels.h"

#include <cmath>

#include "tools/modelgen/Shapes.h"
#include "tools/modelgen/TargetFaces.h"

namespace modelgen {

namespace {

constexpr float kTargetWoodUv = 1.5f;

// The texture is given by name and has to match an entry in TextureBank::All.
Material TargetWood(const std::string& name, float r, float g, float b) { return {name, {r, g, b, 1}, "wood", 0, 0.8f, false}; }
// Takes the texture's name from the face itself, the same field TextureBank files the picture
// under.
Material PrintedFaceOf(const TargetFaces::Face& face) { return {"Face", {1, 1, 1, 1}, face.texture, 0, 0.9f, false}; }

// Body > Look: where a target's visible parts hang, as in the templates.
int LookOf(Model& model) {
    // The caller gets Look's index back, as the parent for the parts of the target proper; stands,
    // posts and the crate go under node 0 instead.
    const int body = model.AddNode("Body", 0, {0, 0, 0});
    return model.AddNode("Look", body, {0, 0, 0});
}

// A square board of `span` with its printed face towards the shooter at z `front`.
void AddSquareBoard(Model& model, int node, const TargetFaces::Face& face, float front, float thickness, int edgeMaterial) {
    const int printed = model.AddMaterial(PrintedFaceOf(face));
    // The card stretches the whole texture over face.span metres, so a ring drawn for 0.62 m in
    // the picture measures 0.62 m on the board.
    Shapes::Card(model.MeshOf(node, printed), model.FrameOf(node, Vec3{0, 0, front}), {face.span, face.span}, {0, 0}, {1, 1});
    // The box starts in the card's plane with its front left off, or two faces would lie in the
    // same place. With front 0.01 and thickness 0.04 it is centred at z 0.03 and ends at 0.05.
    Shapes::Box(model.MeshOf(node, edgeMaterial), model.FrameOf(node, Vec3{0, 0, front + thickness / 2}), {face.span, face.span, thickness},
                kTargetWoodUv, false);
}

}  // namespace

std::vector<Model> TargetModels::All() { return {Board(), DuelBoard(), Plate(), Bottle(), Chest(), Deer()}; }

Model TargetModels::Board() {
    Model model("target_board", "TargetBoard");
    const int wood = model.AddMaterial(TargetWood("Wood", 0.7f, 0.52f, 0.32f));
    const int look = LookOf(model);
    const int board = model.AddNode("Board", look, {0, 0, 0.03f});
    AddSquareBoard(model, board, TargetFaces::Board(), 0.01f, 0.04f, wood);
    // Two posts behind the board down into the ground, braced across.
    for (const float side : {-1.0f, 1.0f}) {
        const int leg = model.AddNode(side < 0 ? "Left Leg" : "Right Leg", 0, {side * 0.55f, -1.1f, 0.06f});
        // The post runs from y -1.5 to -0.6 while the board's lower edge is at -0.7, an overlap of
        // 0.1 m. In depth it starts at z 0.04, just inside the board's back at 0.05.
        Shapes::Box(model.MeshOf(leg, wood), model.FrameOf(leg, Vec3{side * 0.55f, -1.05f, 0.07f}), {0.07f, 0.9f, 0.06f}, kTargetWoodUv);
        Shapes::Lathe(model.MeshOf(leg, wood), model.FrameOf(leg, Frame::Along({side * 0.55f, -1.5f, 0.07f}, {0, 1, 0})), {{0, 0}, {0.035f, 0.06f}},
                      {4, false, {1, 1}, false}, kTargetWoodUv);
    }
    const int brace = model.AddNode("Brace", 0, {0, -1.2f, 0.07f});
    // The brace ends at x 0.58 on either side, inside the posts, whose outer faces are at 0.585.
    Shapes::Box(model.MeshOf(brace, wood), model.FrameOf(brace, Vec3{0, -1.2f, 0.07f}), {1.16f, 0.06f, 0.03f}, kTargetWoodUv);
    return model;
}

Model TargetModels::DuelBoard() {
    Model model("target_duel", "RingTarget");
    const int wood = model.AddMaterial(TargetWood("Wood", 0.62f, 0.47f, 0.3f));
    const int body = model.AddNode("Body", 0, {0, 0, 0});
    // The board hangs straight from Body here, with no Look between them.
    const int board = model.AddNode("Board", body, {0, 0, 0.02f});
    AddSquareBoard(model, board, TargetFaces::DuelBoard(), 0.0f, 0.04f, wood);
    const int stand = model.AddNode("Stand", 0, {0, -1.2f, 0.05f});
    // The pole reaches from y -2.4 up to -0.05, well behind the board. Its radius of 0.05 about z
    // 0.09 just meets the board's back at 0.04.
    Shapes::Cylinder(model.MeshOf(stand, wood), model.FrameOf(stand, Frame::Along({0, -2.4f, 0.09f}, {0, 1, 0})), 0.05f, 2.35f, 10, kTargetWoodUv);
    return model;
}

Model TargetModels::Plate() {
    Model model("target_plate", "TargetPlate");
    const int steel = model.AddMaterial({"Steel", {0.45f, 0.28f, 0.2f, 1}, "metal", 0.7f, 0.6f, false});
    // Here post is a material, while stand is the node called Post; MeshOf takes the node first
    // and the material second.
    const int post = model.AddMaterial(TargetWood("Wood", 0.5f, 0.36f, 0.22f));
    const int printed = model.AddMaterial(PrintedFaceOf(TargetFaces::Plate()));
    const int look = LookOf(model);
    const int plate = model.AddNode("Plate", look, {0, 0, 0.03f});
    // Half the texture's span, so the edge of the printed disc falls on the edge of the picture.
    const float radius = TargetFaces::Plate().span / 2;
    // Rim and back in steel, the painted face in front.
    Shapes::Lathe(model.MeshOf(plate, steel), model.FrameOf(plate, Frame::Along({0, 0, 0.04f}, {0, 0, -1})), {{0, 0}, {radius, 0}, {radius, 0.02f}},
                  {24, false, {1, 1}, false}, 2);
    // Closes the front that the uncapped lathe leaves open. That profile starts at the centre of
    // the back, z 0.04, goes out to the rim and then forward to z 0.02; a steel cap there would
    // share this disc's plane.
    Shapes::Disc(model.MeshOf(plate, printed), model.FrameOf(plate, Vec3{0, 0, 0.02f}), radius, 32, TargetFaces::Plate().span);
    // The hanger over the post's top.
    Shapes::Box(model.MeshOf(plate, steel), model.FrameOf(plate, Vec3{0, -0.5f, 0.065f}), {0.12f, 0.06f, 0.05f}, 2);
    const int stand = model.AddNode("Post", 0, {0, -0.95f, 0.08f});
    // The top comes to y -0.52, inside the hanger, which spans -0.53 to -0.47.
    Shapes::Cylinder(model.MeshOf(stand, post), model.FrameOf(stand, Frame::Along({0, -1.4f, 0.08f}, {0, 1, 0})), 0.035f, 0.88f, 10, kTargetWoodUv);
    // The foot's underside is at y -1.4, level with the bottom of the post.
    Shapes::Box(model.MeshOf(stand, steel), model.FrameOf(stand, Vec3{0, -1.38f, 0.08f}), {0.3f, 0.04f, 0.1f}, 2);
    return model;
}

Model TargetModels::Bottle() {
    Model model("target_bottle", "TargetBottle");
    const int glass = model.AddMaterial({"Glass", {0.15f, 0.5f, 0.2f, 1}, "", 0.1f, 0.08f, false});
    const int label = model.AddMaterial({"Label", {0.92f, 0.86f, 0.7f, 1}, "", 0, 0.9f, false});
    const int capMetal = model.AddMaterial({"Cap", {0.8f, 0.7f, 0.2f, 1}, "metal", 0.9f, 0.35f, false});
    const int wood = model.AddMaterial(TargetWood("Wood", 0.72f, 0.54f, 0.34f));
    const int look = LookOf(model);
    const int body = model.AddNode("Glass", look, {0, 0, 0.12f});
    // Height 0 is at y -0.2, so the shoulder ends at y 0.19 with a radius of 0.07, the very ring
    // where the neck's profile begins. A change to one has to be matched in the other.
    Shapes::Lathe(model.MeshOf(body, glass), model.FrameOf(body, Frame::Along({0, -0.2f, 0.12f}, {0, 1, 0})),
                  {{0.1f, 0}, {0.105f, 0.01f}, {0.105f, 0.3f}, {0.095f, 0.35f}, {0.07f, 0.39f}}, {16, true, {1, 1}}, 1);
    // The label is 0.002 m wider than the glass, so it stays outside it, and it covers y -0.08 to
    // 0.08, within the bottle's straight part from -0.19 to 0.1.
    Shapes::Cylinder(model.MeshOf(body, label), model.FrameOf(body, Frame::Along({0, -0.08f, 0.12f}, {0, 1, 0})), 0.107f, 0.16f, 16, 1);
    const int neck = model.AddNode("Neck", look, {0, 0.3f, 0.12f});
    Shapes::Lathe(model.MeshOf(neck, glass), model.FrameOf(neck, Frame::Along({0, 0.19f, 0.12f}, {0, 1, 0})),
                  {{0.07f, 0}, {0.04f, 0.06f}, {0.034f, 0.12f}, {0.034f, 0.19f}, {0.04f, 0.2f}}, {12, true, {1, 1}}, 1);
    const int cap = model.AddNode("Cap", look, {0, 0.41f, 0.12f});
    Shapes::Cylinder(model.MeshOf(cap, capMetal), model.FrameOf(cap, Frame::Along({0, 0.395f, 0.12f}, {0, 1, 0})), 0.043f, 0.03f, 12, 4);
    // The crate it stands on: a frame of battens round slatted sides.
    const int crate = model.AddNode("Crate", 0, {0, -0.6f, 0.12f});
    // One mesh takes the whole crate. The reference is used just for the calls below, and no other
    // mesh is asked of the model meanwhile.
    Mesh& mesh = model.MeshOf(crate, wood);
    Shapes::Box(mesh, model.FrameOf(crate, Vec3{0, -0.6f, 0.12f}), {0.56f, 0.76f, 0.56f}, kTargetWoodUv);
    // The corner posts stand 0.02 m proud of the box: 0.30 against 0.28 from the middle in x, and
    // the same at top and bottom.
    for (const float x : {-0.27f, 0.27f})
        for (const float z : {-0.15f, 0.39f})
            Shapes::Box(mesh, model.FrameOf(crate, Vec3{x, -0.6f, z}), {0.06f, 0.8f, 0.06f}, kTargetWoodUv);
    // The battens cross the shooter's side alone, 0.6 m long so that they cover both posts.
    for (const float y : {-0.97f, -0.6f, -0.23f})
        Shapes::Box(mesh, model.FrameOf(crate, Vec3{0, y, -0.165f}), {0.6f, 0.06f, 0.03f}, kTargetWoodUv);
    return model;
}

Model TargetModels::Chest() {
    Model model("target_chest", "TargetChest");
    const int wood = model.AddMaterial({"Wood", {0.68f, 0.42f, 0.2f, 1}, "planks", 0, 0.8f, false});
    const int iron = model.AddMaterial({"Iron", {0.25f, 0.24f, 0.23f, 1}, "metal", 0.8f, 0.55f, false});
    const int gold = model.AddMaterial({"Gold", {1.0f, 0.85f, 0.2f, 1}, "metal", 1.0f, 0.3f, false});
    const int dark = model.AddMaterial({"Keyhole", {0.05f, 0.04f, 0.03f, 1}, "", 0, 0.9f, false});
    const int look = LookOf(model);
    const int box = model.AddNode("Box", look, {0, -0.1f, 0.3f});
    // The box spans z 0 to 0.6, which puts the chest's front in the plane of the origin. Its top
    // is at y 0.2.
    Shapes::Box(model.MeshOf(box, wood), model.FrameOf(box, Vec3{0, -0.1f, 0.3f}), {1.0f, 0.6f, 0.6f}, 1);
    // Iron corners and a band round the middle.
    for (const float x : {-0.49f, 0.49f})
        for (const float z : {0.01f, 0.59f})
            Shapes::Box(model.MeshOf(box, iron), model.FrameOf(box, Vec3{x, -0.1f, z}), {0.04f, 0.6f, 0.04f}, 2);
    // The domed lid: its outline across the chest (z, y), pushed along its length.
    const int lid = model.AddNode("Lid", look, {0, 0.3f, 0.3f});
    // These two points are the lid's flat underside, at 0.19 and so 0.01 m into the box. The arc
    // then starts above the second, climbs to 0.41 and comes down above the first, and the
    // extrusion closes the outline.
    std::vector<Vec2> dome = {{-0.32f, 0.19f}, {0.32f, 0.19f}};
    for (int i = 0; i <= 8; ++i) {
        const float angle = 3.14159265f * static_cast<float>(i) / 8;
        dome.push_back({0.32f * std::cos(angle), 0.3f + 0.11f * std::sin(angle)});
    }
    // Right is turned to +z and forward to +x, so the outline's first number becomes depth about z
    // 0.3 and the extrusion runs along the chest. At 1.04 m against the box's 1.0, the lid
    // overhangs by 0.02 at each end.
    const Frame across{{0, 0, 0.3f}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    Shapes::Extrusion(model.MeshOf(lid, wood), model.FrameOf(lid, across), dome, 1.04f, 1);
    for (const float x : {-0.3f, 0.3f}) {
        const Frame band{{x, 0, 0.3f}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
        std::vector<Vec2> grown;
        // Heights are scaled from 0.19 upwards, which keeps the underside level while the top
        // rises from 0.41 to 0.421. The band so lies outside the wood over the dome.
        for (const Vec2 p : dome) grown.push_back({p.x * 1.03f, 0.19f + (p.y - 0.19f) * 1.05f});
        Shapes::Extrusion(model.MeshOf(lid, iron), model.FrameOf(lid, band), grown, 0.05f, 2);
    }
    const int lock = model.AddNode("Lock", look, {0, 0.1f, -0.01f});
    Shapes::Box(model.MeshOf(lock, gold), model.FrameOf(lock, Vec3{0, 0.1f, -0.005f}), {0.12f, 0.16f, 0.02f}, 4);
    // The keyhole's face is at z -0.018 and the lock's at -0.015, so the two do not share a plane.
    Shapes::Box(model.MeshOf(lock, dark), model.FrameOf(lock, Vec3{0, 0.08f, -0.016f}), {0.02f, 0.05f, 0.004f}, 1);
    return model;
}

Model TargetModels::Deer() {
    Model model("target_deer", "TargetDeer");
    const int hide = model.AddMaterial({"Hide", {1, 1, 1, 1}, "hide", 0, 0.9f, false});
    const int pale = model.AddMaterial({"Pale", {0.95f, 0.93f, 0.88f, 1}, "", 0, 0.9f, false});
    const int horn = model.AddMaterial({"Antler", {0.85f, 0.8f, 0.7f, 1}, "", 0, 0.7f, false});
    const int dark = model.AddMaterial({"Hoof", {0.12f, 0.1f, 0.08f, 1}, "", 0, 0.6f, false});
    const int wood = model.AddMaterial(TargetWood("Wood", 0.55f, 0.4f, 0.24f));
    const int look = LookOf(model);
    const int torso = model.AddNode("Torso", look, {0, 0, 0.25f});
    // Along lays the frame's up axis down the body, so the middle radius, 0.6, is half the length
    // of the torso along x.
    Shapes::Ellipsoid(model.MeshOf(torso, hide), model.FrameOf(torso, Frame::Along({0, 0, 0.25f}, {1, 0, 0})), {0.28f, 0.6f, 0.22f}, 10, 14, 2);
    const int neck = model.AddNode("Neck", look, {0.6f, 0.3f, 0.25f});
    // The neck starts inside the torso and ends near (0.705, 0.49), inside the head, so neither
    // joint shows.
    Shapes::Lathe(model.MeshOf(neck, hide), model.FrameOf(neck, Frame::Along({0.42f, 0.08f, 0.25f}, {0.57f, 0.82f, 0})),
                  {{0.14f, 0}, {0.1f, 0.25f}, {0.08f, 0.5f}}, {10, true, {1, 1}}, 2);
    const int head = model.AddNode("Head", look, {0.8f, 0.52f, 0.25f});
    Shapes::Ellipsoid(model.MeshOf(head, hide), model.FrameOf(head, Frame::Along({0.78f, 0.52f, 0.25f}, {1, -0.3f, 0})), {0.09f, 0.14f, 0.09f}, 6,
                      10, 2);
    // The nose, at the head's forward tip, borrows the hoof's dark material.
    Shapes::Ellipsoid(model.MeshOf(head, dark), model.FrameOf(head, Vec3{0.93f, 0.47f, 0.25f}), {0.025f, 0.02f, 0.025f}, 4, 6, 1);
    // The ears: side both shifts the root 0.08 m off the middle and leans the ear the same way, so
    // one call gives a mirrored pair.
    for (const float side : {-1.0f, 1.0f})
        Shapes::Ellipsoid(model.MeshOf(head, hide), model.FrameOf(head, Frame::Along({0.72f, 0.63f, 0.25f + side * 0.08f}, {-0.3f, 0.6f, side})),
                          {0.02f, 0.07f, 0.04f}, 4, 6, 2);
    // Each antler a beam with two tines.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 root{0.8f, 0.62f, 0.25f + side * 0.04f};
        // The two nodes sit at different x, but the horn itself grows from root, at x 0.8 on both
        // sides.
        const int antler = model.AddNode(side < 0 ? "Left Antler" : "Right Antler", look, {side < 0 ? 0.74f : 0.86f, 0.76f, 0.25f});
        Mesh& mesh = model.MeshOf(antler, horn);
        // This vector is about 0.32 long, the same as the lathe's profile below. That is why root
        // + beam * at falls on the beam, at 35% and 70% of its length; a change to one length
        // needs the other changed too.
        const Vec3 beam{-0.1f, 0.28f, side * 0.12f};
        Shapes::Lathe(mesh, model.FrameOf(antler, Frame::Along(root, beam)), {{0.018f, 0}, {0.008f, 0.32f}}, {6, false, {1, 1}}, 1);
        for (const float at : {0.35f, 0.7f})
            Shapes::Lathe(mesh, model.FrameOf(antler, Frame::Along(root + beam * at, {0.12f, 0.16f, side * 0.02f})), {{0.01f, 0}, {0.004f, 0.12f}},
                          {5, false, {1, 1}}, 1);
    }
    // Two legs a pair, fore and hind, tapering to the hooves.
    for (const bool front : {true, false}) {
        const float x = front ? 0.35f : -0.4f;
        const int legs = model.AddNode(front ? "Front Leg" : "Back Leg", look, {x, -0.6f, 0.25f});
        // Both legs of a pair go into one node, 0.08 m either side of the body's middle at z 0.25.
        for (const float z : {0.17f, 0.33f}) {
            Shapes::Lathe(model.MeshOf(legs, hide), model.FrameOf(legs, Frame::Along({x, -0.92f, z}, {0, 1, 0})),
                          {{0.025f, 0}, {0.03f, 0.3f}, {0.06f, 0.55f}, {0.08f, 0.72f}}, {8, true, {1, 1}}, 2);
            // The hoof reaches from y -0.95, the top of the stand, to -0.92, where it meets the
            // leg at the same radius of 0.025.
            Shapes::Lathe(model.MeshOf(legs, dark), model.FrameOf(legs, Frame::Along({x, -0.95f, z}, {0, 1, 0})), {{0.03f, 0}, {0.025f, 0.03f}},
                          {8, false, {1, 1}}, 1);
        }
    }
    const int tail = model.AddNode("Tail", look, {-0.62f, 0.12f, 0.25f});
    Shapes::Ellipsoid(model.MeshOf(tail, pale), model.FrameOf(tail, Vec3{-0.6f, 0.1f, 0.25f}), {0.05f, 0.07f, 0.04f}, 5, 8, 1);
    // The board the foam deer is bolted to.
    const int stand = model.AddNode("Stand", 0, {0, -0.97f, 0.25f});
    // The top is at -0.975 + 0.025 = -0.95, level with the hooves' undersides, so the two heights
    // have to move together.
    Shapes::Box(model.MeshOf(stand, wood), model.FrameOf(stand, Vec3{-0.02f, -0.975f, 0.25f}), {1.0f, 0.05f, 0.4f}, kTargetWoodUv);
    return model;
}

}  // namespace modelgen
