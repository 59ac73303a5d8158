#include "tools/modelgen/TreeModels.h"

#include <cmath>

#include "tools/modelgen/Scatter.h"
#include "tools/modelgen/Shapes.h"

namespace modelgen {

namespace {

constexpr float kTreeTwoPi = 6.28318530717959f;

Material BarkOf(const char* texture) { return {"Bark", {1, 1, 1, 1}, texture, 0, 0.95f, false}; }
Material LeavesOf(const char* texture, const float tint[3]) { return {"Leaves", {tint[0], tint[1], tint[2], 1}, texture, 0, 0.85f, true}; }

// Three upright cards turned 60 degrees apart and one lying flat: a clump that reads as a mass of
// leaves from any side and from below.
void AddLeafCluster(Mesh& mesh, const Frame& at, float size, float turn) {
    for (int i = 0; i < 3; ++i) Shapes::Card(mesh, at.TurnedAboutUp(turn + 60 * static_cast<float>(i)), {size, size}, {0, 0}, {1, 1});
    Shapes::Card(mesh, at.PitchedAboutRight(90).TurnedAboutUp(turn), {size, size}, {0, 0}, {1, 1});
}

}  // namespace

std::vector<Model> TreeModels::All() {
    const float oakLeaves[3] = {0.75f, 0.85f, 0.7f};
    const float birchLeaves[3] = {0.95f, 1.0f, 0.7f};
    // The level's tree: a 5 m trunk under a crown 4 m wide reaching 9 m; the duel field's: 3 m under 3.2 m to 6 m.
    const Spec oak{"tree_oak", 5.0f, 0.3f, 6.5f, {2.0f, 2.5f, 2.0f}, 30, 1.8f, 1};
    const Spec small{"tree_oak_small", 3.0f, 0.2f, 4.2f, {1.6f, 1.8f, 1.6f}, 22, 1.5f, 2};
    const Spec birch{"tree_birch", 5.5f, 0.14f, 6.2f, {1.4f, 2.4f, 1.4f}, 24, 1.2f, 3};
    return {BroadLeaf(oak, "bark", "leaves_broad", oakLeaves), BroadLeaf(small, "bark", "leaves_broad", oakLeaves),
            BroadLeaf(birch, "bark_birch", "leaves_broad", birchLeaves), Pine(), Palm()};
}

Model TreeModels::BroadLeaf(const Spec& spec, const char* bark, const char* leaves, const float leafTint[3]) {
    Model model(spec.file, spec.file);
    const int barkMaterial = model.AddMaterial(BarkOf(bark));
    const int leafMaterial = model.AddMaterial(LeavesOf(leaves, leafTint));
    // Spread the small seeds of the tree kinds over the whole state.
    Scatter scatter(static_cast<std::uint32_t>(spec.seed) * 2654435761u + 1);
    const int trunk = model.AddNode("Trunk", 0, {0, 0, 0});
    const float r = spec.trunkRadius, h = spec.trunkHeight;
    // A flared foot, a taper into the crown.
    Shapes::Lathe(model.MeshOf(trunk, barkMaterial), model.FrameOf(trunk, Frame::Along({0, -0.1f, 0}, {0, 1, 0})),
                  {{r * 1.35f, 0}, {r, 0.5f}, {r * 0.85f, h * 0.6f}, {r * 0.6f, h + 0.1f}, {r * 0.3f, h + 1.2f}}, {10, true, {1, 1}, false}, 1);
    // Boughs reaching out and up into the crown.
    for (int b = 0; b < 4; ++b) {
        const float angle = kTreeTwoPi * (static_cast<float>(b) + scatter.Next() * 0.5f) / 4;
        const Vec3 from{0, h * scatter.Between(0.75f, 0.95f), 0};
        const Vec3 out{std::cos(angle) * spec.crownRadii.x * 0.6f, spec.crownRadii.y * 0.45f, std::sin(angle) * spec.crownRadii.z * 0.6f};
        const float length = std::sqrt(Vec3::Dot(out, out));
        Shapes::Lathe(model.MeshOf(trunk, barkMaterial), model.FrameOf(trunk, Frame::Along(from, out)), {{r * 0.4f, 0}, {r * 0.12f, length}},
                      {6, false, {1, 1}, false}, 1);
    }
    const int crown = model.AddNode("Crown", 0, {0, spec.crownCentreY, 0});
    Mesh& mesh = model.MeshOf(crown, leafMaterial);
    // Clusters over the crown's ellipsoid, kept inside it with their cards' reach.
    const float reach = spec.cardSize / 2;
    for (int c = 0; c < spec.clusters; ++c) {
        const float azimuth = kTreeTwoPi * scatter.Next();
        const float height = scatter.Between(-0.75f, 0.8f);
        const float spread = std::sqrt(1 - height * height) * scatter.Between(0.45f, 1.0f);
        const Vec3 at{std::cos(azimuth) * spread * (spec.crownRadii.x - reach), spec.crownCentreY + height * (spec.crownRadii.y - reach),
                      std::sin(azimuth) * spread * (spec.crownRadii.z - reach)};
        // One draw a statement: the order of a call's arguments is the compiler's to choose.
        const float size = spec.cardSize * scatter.Between(0.85f, 1.0f);
        const float turn = scatter.Between(0, 60);
        AddLeafCluster(mesh, model.FrameOf(crown, at), size, turn);
    }
    return model;
}

Model TreeModels::Pine() {
    Model model("tree_pine", "tree_pine");
    const float tint[3] = {0.9f, 1.0f, 0.9f};
    const int barkMaterial = model.AddMaterial(BarkOf("bark"));
    const int needles = model.AddMaterial(LeavesOf("leaves_pine", tint));
    const int trunk = model.AddNode("Trunk", 0, {0, 0, 0});
    Shapes::Lathe(model.MeshOf(trunk, barkMaterial), model.FrameOf(trunk, Frame::Along({0, -0.1f, 0}, {0, 1, 0})),
                  {{0.3f, 0}, {0.22f, 0.4f}, {0.12f, 6.0f}, {0.04f, 9.0f}}, {8, false, {1, 1}, false}, 1);
    // Tiers of boughs, each its cards in a star, narrowing to the top: the cone of a fir.
    const int crown = model.AddNode("Crown", 0, {0, 5.5f, 0});
    Mesh& mesh = model.MeshOf(crown, needles);
    for (int tier = 0; tier < 7; ++tier) {
        const float base = 1.4f + 1.05f * static_cast<float>(tier);
        const float size = 4.2f - 0.5f * static_cast<float>(tier);
        for (int i = 0; i < 4; ++i)
            Shapes::Card(mesh, model.FrameOf(crown, Frame::At({0, base + size / 2, 0}).TurnedAboutUp(45 * static_cast<float>(i) + 20 * static_cast<float>(tier))),
                         {size, size}, {0, 0}, {1, 1});
    }
    return model;
}

Model TreeModels::Palm() {
    Model model("tree_palm", "tree_palm");
    const float tint[3] = {1, 1, 1};
    const int barkMaterial = model.AddMaterial({"Bark", {0.85f, 0.72f, 0.5f, 1}, "bark", 0, 0.95f, false});
    const int fronds = model.AddMaterial(LeavesOf("leaves_palm", tint));
    // A trunk of ringed pieces, leaning a little more the higher it goes (the scenes' palm: 6 m).
    const int trunk = model.AddNode("Trunk", 0, {0, 0, 0});
    Vec3 at{0, -0.1f, 0};
    for (int piece = 0; piece < 6; ++piece) {
        const Vec3 direction{0.012f * static_cast<float>(piece), 1, 0};
        const float length = 1.03f;
        const float radius = 0.2f - 0.012f * static_cast<float>(piece);
        Shapes::Lathe(model.MeshOf(trunk, barkMaterial), model.FrameOf(trunk, Frame::Along(at, direction)),
                      {{radius, 0}, {radius * 1.12f, 0.08f}, {radius * 0.92f, length}}, {8, false, {1, 1}, false}, 1);
        at = at + Vec3::Normalised(direction) * length;
    }
    // Fronds fanning out of the top and drooping: each a card hinged at the crown.
    const int crown = model.AddNode("Crown", 0, at);
    Mesh& mesh = model.MeshOf(crown, fronds);
    constexpr float kFrondLength = 1.5f;
    for (int f = 0; f < 9; ++f) {
        const float turn = kTreeTwoPi * static_cast<float>(f) / 9;
        const float droop = (f % 2 == 0 ? 25.0f : 40.0f) * kTreeTwoPi / 360;
        // The card's width runs out along the frond, from the crown to its tip; its height spans the leaflets.
        const Vec3 out{std::cos(turn) * std::cos(droop), -std::sin(droop), std::sin(turn) * std::cos(droop)};
        const Vec3 across{-std::sin(turn), 0, std::cos(turn)};
        const Frame frond{at + out * (kFrondLength / 2), out, across, Vec3::Cross(out, across)};
        Shapes::Card(mesh, model.FrameOf(crown, frond), {kFrondLength, kFrondLength / 2}, {0, 0}, {1, 1});
    }
    return model;
}

}  // namespace modelgen
