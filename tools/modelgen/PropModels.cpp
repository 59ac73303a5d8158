/*
 * Builds the scenery out of boxes, lathes, ellipsoids and cards, one function for each kind of
 * prop, and All lists the results. Each function registers its materials, adds nodes under the
 * root and then fills their meshes. Sizes and places are written in model coordinates, and FrameOf
 * takes the node's pivot off again, so a pivot can be moved without moving the shape.
 */
#include "tools/modelgen/PropModels.h"

#include <cmath>

#include "tools/modelgen/Shapes.h"

namespace modelgen {

namespace {

constexpr float kPropWoodUv = 1.5f;

// The props share one wood picture and differ by the colour laid over it; the last value keeps the
// material opaque.
Material PropWood(const char* name, float r, float g, float b) { return {name, {r, g, b, 1}, "wood", 0, 0.85f, false}; }

}  // namespace

std::vector<Model> PropModels::All() {
    // The levels' rock is 3 x 1.8 x 3 m, its middle half a metre up: sunk to 0.4 m below the ground.
    return {Boulder("rock_large", {1.5f, 0.9f, 1.5f}, 0.4f, 7), Boulder("rock_small", {0.6f, 0.45f, 0.5f}, 0.12f, 8),
            Boulder("rock_flat", {1.1f, 0.35f, 0.8f}, 0.1f, 9), GrassClump(), Fence(), HayBale(), Sandbags(), ShootingBench(), Barn()};
}

// The centre sits at radii.y - sunk, so an ellipsoid of these radii reaches down to -sunk: for
// rock_small 0.45 - 0.12 puts it 0.33 up.
Model PropModels::Boulder(const char* file, Vec3 radii, float sunk, int seed) {
    Model model(file, file);
    const int stone = model.AddMaterial({"Stone", {1, 1, 1, 1}, "stone", 0, 0.95f, false});
    const int rock = model.AddNode("Rock", 0, {0, 0, 0});
    Shapes::Rock(model.MeshOf(rock, stone), model.FrameOf(rock, Vec3{0, radii.y - sunk, 0}), radii, 0.12f, seed, 0.8f);
    return model;
}

Model PropModels::GrassClump() {
    Model model("grass_clump", "grass_clump");
    const int blades = model.AddMaterial({"Grass", {0.9f, 1, 0.85f, 1}, "grass_blades", 0, 0.9f, true});
    const int clump = model.AddNode("Blades", 0, {0, 0, 0});
    // Four cards at 0, 45, 90 and 135 degrees cover the full circle, because a cut-out material is
    // drawn from both sides. Their middle is 0.22 up, half of their 0.44 height.
    for (int i = 0; i < 4; ++i) {
        const Frame card = Frame::At({0, 0.22f, 0}).TurnedAboutUp(45 * static_cast<float>(i));
        Shapes::Card(model.MeshOf(clump, blades), model.FrameOf(clump, card), {0.7f, 0.44f}, {0, 0}, {1, 1});
    }
    return model;
}

Model PropModels::Fence() {
    Model model("fence", "fence");
    const int wood = model.AddMaterial(PropWood("Wood", 0.62f, 0.5f, 0.38f));
    const int posts = model.AddNode("Posts", 0, {0, 0, 0});
    // The outer posts stand at 2.94 and are 0.12 thick, so their far faces end at 3.0, level with
    // the 6 m rails.
    for (const float z : {-2.94f, 0.0f, 2.94f})
        Shapes::Box(model.MeshOf(posts, wood), model.FrameOf(posts, Vec3{0, 0.6f, z}), {0.12f, 1.2f, 0.12f}, kPropWoodUv);
    const int rails = model.AddNode("Rails", 0, {0, 0, 0});
    for (const float y : {0.45f, 0.95f}) {
        // Lays the box's first axis along z, so the 6.0 is the rail's length. These axes are a
        // mirror image of the usual ones; the winding still comes out right, because AddTriangle
        // goes by the normals.
        const Frame along{{0.0f, y, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
        Shapes::Box(model.MeshOf(rails, wood), model.FrameOf(rails, along), {6.0f, 0.12f, 0.04f}, kPropWoodUv);
    }
    return model;
}

Model PropModels::HayBale() {
    Model model("hay_bale", "hay_bale");
    const int straw = model.AddMaterial({"Straw", {1, 1, 1, 1}, "straw", 0, 1, false});
    const int twine = model.AddMaterial({"Twine", {0.55f, 0.45f, 0.3f, 1}, "", 0, 1, false});
    // The pivot is the bale's middle, 0.6 up, the same as its widest radius, so the bale just
    // touches the ground. The twine's 0.605 radius keeps it 5 mm proud of the straw.
    const int bale = model.AddNode("Bale", 0, {0, 0.6f, 0});
    // A round bale lying on its side, the ends a little domed.
    Shapes::Lathe(model.MeshOf(bale, straw), model.FrameOf(bale, Frame::Along({-0.6f, 0.6f, 0}, {1, 0, 0})),
                  {{0.45f, 0}, {0.56f, 0.05f}, {0.6f, 0.15f}, {0.6f, 1.05f}, {0.56f, 1.15f}, {0.45f, 1.2f}}, {16, true, {1, 1}}, 1.2f);
    for (const float x : {-0.25f, 0.25f})
        Shapes::Cylinder(model.MeshOf(bale, twine), model.FrameOf(bale, Frame::Along({x, 0.6f, 0}, {1, 0, 0})), 0.605f, 0.02f, 16, 1);
    return model;
}

Model PropModels::Sandbags() {
    Model model("sandbags", "sandbags");
    const int cloth = model.AddMaterial({"Burlap", {0.9f, 0.85f, 0.75f, 1}, "burlap", 0, 1, false});
    const int wall = model.AddNode("Bags", 0, {0, 0, 0});
    // Three courses of four bags, each course offset half a bag, as they are laid.
    for (int course = 0; course < 3; ++course)
        for (int bag = 0; bag < 4 - (course % 2); ++bag) {
            // Even courses hold four bags at -0.9, -0.3, 0.3 and 0.9; the odd one holds three at
            // -0.6, 0 and 0.6, over the joints. Courses rise by 0.19 while a bag is 0.2 high, so
            // they press into each other by 0.01.
            const float x = -0.9f + 0.6f * static_cast<float>(bag) + 0.3f * static_cast<float>(course % 2);
            const float y = 0.1f + 0.19f * static_cast<float>(course);
            Shapes::Ellipsoid(model.MeshOf(wall, cloth), model.FrameOf(wall, Vec3{x, y, 0}), {0.3f, 0.1f, 0.19f}, 4, 8, 2);
        }
    return model;
}

Model PropModels::ShootingBench() {
    Model model("shooting_bench", "shooting_bench");
    const int wood = model.AddMaterial(PropWood("Wood", 0.75f, 0.6f, 0.42f));
    const int top = model.AddNode("Top", 0, {0, 0.75f, 0});
    // The board spans 0.75 to 0.8, resting on legs that are 0.75 high; a change to one height
    // needs the other.
    Shapes::Box(model.MeshOf(top, wood), model.FrameOf(top, Vec3{0, 0.775f, 0}), {1.2f, 0.05f, 0.75f}, kPropWoodUv);
    const int legs = model.AddNode("Legs", 0, {0, 0, 0});
    for (const float x : {-0.52f, 0.52f})
        for (const float z : {-0.3f, 0.3f})
            Shapes::Box(model.MeshOf(legs, wood), model.FrameOf(legs, Vec3{x, 0.375f, z}), {0.08f, 0.75f, 0.08f}, kPropWoodUv);
    Shapes::Box(model.MeshOf(legs, wood), model.FrameOf(legs, Vec3{0, 0.2f, 0}), {1.04f, 0.06f, 0.04f}, kPropWoodUv);
    // The seat behind it, on the shooter's side (-z).
    const int seat = model.AddNode("Seat", 0, {0, 0.45f, -0.7f});
    Shapes::Box(model.MeshOf(seat, wood), model.FrameOf(seat, Vec3{0, 0.45f, -0.7f}), {0.9f, 0.05f, 0.3f}, kPropWoodUv);
    for (const float x : {-0.38f, 0.38f})
        Shapes::Box(model.MeshOf(seat, wood), model.FrameOf(seat, Vec3{x, 0.21f, -0.7f}), {0.06f, 0.43f, 0.22f}, kPropWoodUv);
    return model;
}

Model PropModels::Barn() {
    Model model("barn", "barn");
    const int planks = model.AddMaterial({"Planks", {0.78f, 0.2f, 0.15f, 1}, "planks", 0, 0.9f, false});
    const int roof = model.AddMaterial({"Roof", {1, 1, 1, 1}, "roof", 0.5f, 0.6f, false});
    const int trim = model.AddMaterial({"Trim", {0.95f, 0.93f, 0.88f, 1}, "", 0, 0.8f, false});
    const int dark = model.AddMaterial({"Opening", {0.08f, 0.07f, 0.06f, 1}, "", 0, 1, false});
    const int walls = model.AddNode("Walls", 0, {0, 0, 0});
    // The walls and gables in one piece: the house's end outline (z, y) pushed along its length (x).
    const Frame lengthways{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    Shapes::Extrusion(model.MeshOf(walls, planks), model.FrameOf(walls, lengthways), {{-5, 0}, {5, 0}, {5, 5}, {0, 7.6f}, {-5, 5}}, 11.8f, 1);
    // The big doors on the long side towards the range's shooter (-z), crossed in white.
    const int doors = model.AddNode("Doors", 0, {0, 0, -5});
    // The depths are stacked: the door's face is at z = -5.08, the upright and top trim reach
    // -5.11 and the diagonals -5.105. Faces in one plane would flicker against each other.
    Shapes::Box(model.MeshOf(doors, planks), model.FrameOf(doors, Vec3{0, 1.8f, -5.04f}), {3.6f, 3.6f, 0.08f}, 1);
    for (const float x : {-1.8f, 0.0f, 1.8f})
        Shapes::Box(model.MeshOf(doors, trim), model.FrameOf(doors, Vec3{x, 1.8f, -5.09f}), {0.14f, 3.6f, 0.04f}, 1);
    Shapes::Box(model.MeshOf(doors, trim), model.FrameOf(doors, Vec3{0, 3.6f, -5.09f}), {3.74f, 0.14f, 0.04f}, 1);
    // A 2.5 long brace at 45 degrees spans about 1.77 each way, just inside a door leaf 1.8 wide.
    for (const float side : {-1.0f, 1.0f})
        Shapes::Box(model.MeshOf(doors, trim), model.FrameOf(doors, Frame::At({side * 0.9f, 1.8f, -5.09f}).RolledAboutForward(side * 45)),
                    {0.12f, 2.5f, 0.03f}, 1);
    // A hay loft's window high in each gable.
    for (const float x : {-5.92f, 5.92f})
        Shapes::Box(model.MeshOf(walls, dark), model.FrameOf(walls, Vec3{x, 5.6f, 0}), {0.06f, 1.2f, 1.4f}, 1);
    // The roof: two sheets over the ridge, overhanging the walls.
    const int roofNode = model.AddNode("Roof", 0, {0, 7.6f, 0});
    // Each sheet is a box whose second axis runs up the slope from eave to ridge, about 5.99 long.
    // The eave lies at z = 5.4, beyond the wall's 5, and the 12.4 width passes the 11.8 walls by
    // 0.3 at each gable.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eave{0, 5, side * 5.4f}, ridge{0, 7.6f, 0};
        const Vec3 up = Vec3::Normalised(ridge - eave);
        Vec3 out = Vec3::Cross({1, 0, 0}, up);
        // The cross product points down for the side at -z, so it is turned to face the sky on
        // both. The 0.06 lift below then clears the sheet's half thickness of 0.05.
        if (out.y < 0) out = -out;
        const Frame sheet{(eave + ridge) * 0.5f + out * 0.06f, {1, 0, 0}, up, out};
        const float length = std::sqrt(Vec3::Dot(ridge - eave, ridge - eave));
        Shapes::Box(model.MeshOf(roofNode, roof), model.FrameOf(roofNode, sheet), {12.4f, length, 0.1f}, 0.5f);
    }
    return model;
}

}  // namespace modelgen
