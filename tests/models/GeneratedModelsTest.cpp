// Every generated model read back through tinygltf and held to what the game needs of it: it
// parses cleanly, its parts carry the names code and animators look for, it fits the primitives it
// replaces, it keeps to a mobile triangle budget, its textures are there, its foliage is cut out,
// and its triangles face the way their normals say.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "models/GltfInspection.h"
#include "models/ModelContent.h"
#include "models/TemplateBounds.h"

namespace modeltest {
namespace {

// One row of the table. Rows are filled by position, so a field that is added or moved means
// changing the builders below and the rows written out in full.
struct ModelCase {
    std::string file;
    std::string root;
    std::vector<std::string> nodes;  // names the game's code, templates and animators use
    std::size_t triangleBudget;
    // What it replaces: a template's object, scene objects, or (for new scenery) the size it is meant to be.
    std::string templateFile;
    // Names one object in a template file that several rows share, as the rifles and the scopes
    // do. It stays empty where the template file belongs to a single row.
    std::string templateObject;
    std::string scene;
    std::vector<std::string> sceneObjects;
    // Left unset, this box is inside out and so Empty, which makes a row with no template, scene
    // or size fail instead of being compared with nothing.
    GameBox designed;
    // Binds both ways: true asks for at least one cut-out material, false allows none.
    bool foliage = false;
};

// The nine parts that every rifle row asks for. The test of the arms looks up Grip and Forend by
// these names.
const std::vector<std::string> kRifleParts = {"Receiver", "Stock", "Grip", "Forend", "Barrel", "Bolt", "Magazine", "Muzzle", "Scope Mount"};
// The nine above with the brake and the three bipod nodes, written out in full, so a part added to
// kRifleParts has to be added here too.
const std::vector<std::string> kBipodRifleParts = {"Receiver", "Stock",   "Grip",        "Forend", "Barrel",     "Bolt",       "Magazine",
                                                   "Muzzle",   "Scope Mount", "Muzzle Brake", "Bipod", "Bipod Left", "Bipod Right"};
const std::vector<std::string> kScopeParts = {"Tube", "Objective", "Lens", "Ring", "Eyepiece", "Turret", "Mount Front", "Mount Rear"};

// The name serves twice, as the model's root node and as the object in the shared template. The
// template path also marks the row as a rifle for the test of the arms, which compares the whole
// string.
ModelCase RifleCase(const std::string& file, const std::string& name, std::vector<std::string> parts) {
    return {file, name, std::move(parts), 3000, "templates/RifleModels.json", name, "", {}, {}};
}
ModelCase ScopeCase(const std::string& file, const std::string& name) { return {file, name, kScopeParts, 1500, "templates/ScopeModels.json", name, "", {}, {}}; }
// The root's name also picks the template: "RingTarget" is compared with
// templates/RingTarget.json, though its model file is target_duel.
ModelCase TargetCase(const std::string& file, const std::string& root, std::vector<std::string> parts) {
    return {file, root, std::move(parts), 2000, "templates/" + root + ".json", "", "", {}, {}};
}
// The root node must carry the file's own name, so fence.glb has a root called "fence". The scene
// may also be a template file, as it is for tree_oak_small.
ModelCase SceneryCase(const std::string& file, std::vector<std::string> parts, std::size_t budget, const std::string& scene,
                  std::vector<std::string> objects, bool foliage) {
    return {file, file, std::move(parts), budget, "", "", scene, std::move(objects), {}, foliage};
}
ModelCase DesignedCase(const std::string& file, std::vector<std::string> parts, std::size_t budget, GameBox size, bool foliage) {
    return {file, file, std::move(parts), budget, "", "", "", {}, size, foliage};
}

// The parametrised tests and both plain tests below read this one table, so a new row reaches them
// all. File names must differ, since they become the test names.
std::vector<ModelCase> AllModelCases() {
    // Ten parts: the common nine and a brake, without a bipod.
    std::vector<std::string> muzzleBrakeRifle = kRifleParts;
    muzzleBrakeRifle.push_back("Muzzle Brake");
    // Twelve parts: the common nine and the bipod's three, without a brake.
    std::vector<std::string> bipodRifle = kRifleParts;
    for (const char* part : {"Bipod", "Bipod Left", "Bipod Right"}) bipodRifle.push_back(part);
    return {
        RifleCase("rifle_m24", "M24", kRifleParts),
        RifleCase("rifle_kar98k", "Kar98K", kRifleParts),
        RifleCase("rifle_svd", "SVD", kRifleParts),
        RifleCase("rifle_mosin", "Mosin", kRifleParts),
        RifleCase("rifle_scout", "Scout", kRifleParts),
        RifleCase("rifle_awm", "AWM", kBipodRifleParts),
        RifleCase("rifle_hqsr2077", "HQSR-2077", muzzleBrakeRifle),
        RifleCase("rifle_l96", "L96", bipodRifle),
        RifleCase("rifle_cheytac", "Cheytac", kBipodRifleParts),
        RifleCase("rifle_barrett_m82", "Barrett M82", kBipodRifleParts),
        {"scope_red_dot", "Red Dot", {"Housing", "Lens", "Dot", "Base"}, 800, "templates/ScopeModels.json", "Red Dot", "", {}, {}},
        ScopeCase("scope_2x", "2x Scope"),
        ScopeCase("scope_4x", "4x Scope"),
        ScopeCase("scope_6x", "6x Scope"),
        ScopeCase("scope_8x", "8x Scope"),
        // The arms have no primitive to replace: their hands are checked on the rifles below.
        {"arms_sniper", "Arms", {"UpperArm_L", "ForeArm_L", "LeftHand", "UpperArm_R", "ForeArm_R", "RightHand"}, 2500, "", "", "", {},
         {{-1.0, -0.6, -0.6}, {0.5, 0.0, 0.5}}},
        {"rival_marksman",
         "Rival",
         {"Body", "Legs", "Torso", "Head", "Cap", "Arms", "Upper Arm", "Forearm", "Rifle", "Stock", "Barrel", "Scope", "Muzzle"},
         3000,
         "templates/RivalFigure.json",
         "",
         "",
         {},
         {}},
        TargetCase("target_board", "TargetBoard", {"Body", "Look", "Board", "Left Leg", "Right Leg"}),
        TargetCase("target_duel", "RingTarget", {"Body", "Board", "Stand"}),
        TargetCase("target_plate", "TargetPlate", {"Body", "Look", "Plate", "Post"}),
        TargetCase("target_bottle", "TargetBottle", {"Body", "Look", "Glass", "Neck", "Cap", "Crate"}),
        TargetCase("target_chest", "TargetChest", {"Body", "Look", "Box", "Lid", "Lock"}),
        TargetCase("target_deer", "TargetDeer", {"Body", "Look", "Torso", "Neck", "Head", "Left Antler", "Right Antler", "Front Leg", "Back Leg", "Tail"}),
        SceneryCase("tree_oak", {"Trunk", "Crown"}, 1500, "scenes/Level - 12.json", {"Tree 1", "Tree 1 Crown"}, true),
        SceneryCase("tree_oak_small", {"Trunk", "Crown"}, 1500, "templates/DuelFieldWoods.json", {"Trunk", "Crown"}, true),
        SceneryCase("tree_palm", {"Trunk", "Crown"}, 1500, "scenes/Level - 11.json", {"Palm 1", "Palm 1 Leaves"}, true),
        DesignedCase("tree_pine", {"Trunk", "Crown"}, 1500, {{-2.2, -0.2, -2.2}, {2.2, 9.5, 2.2}}, true),
        DesignedCase("tree_birch", {"Trunk", "Crown"}, 1500, {{-1.5, -0.2, -1.5}, {1.5, 8.6, 1.5}}, true),
        SceneryCase("rock_large", {"Rock"}, 400, "scenes/Level - 14.json", {"Rock 1"}, false),
        DesignedCase("rock_small", {"Rock"}, 400, {{-0.7, -0.2, -0.6}, {0.7, 0.8, 0.6}}, false),
        DesignedCase("rock_flat", {"Rock"}, 400, {{-1.3, -0.2, -0.9}, {1.3, 0.6, 0.9}}, false),
        DesignedCase("grass_clump", {"Blades"}, 100, {{-0.4, 0, -0.4}, {0.4, 0.5, 0.4}}, true),
        SceneryCase("fence", {"Posts", "Rails"}, 300, "scenes/Level - 13.json", {"Fence 1"}, false),
        DesignedCase("hay_bale", {"Bale"}, 800, {{-0.65, 0, -0.65}, {0.65, 1.25, 0.65}}, false),
        DesignedCase("sandbags", {"Bags"}, 1500, {{-1.25, 0, -0.25}, {1.25, 0.65, 0.25}}, false),
        DesignedCase("shooting_bench", {"Top", "Legs", "Seat"}, 400, {{-0.65, 0, -0.9}, {0.65, 0.85, 0.4}}, false),
        SceneryCase("barn", {"Walls", "Doors", "Roof"}, 1000, "scenes/Level - 13.json", {"Barn"}, false),
    };
}

// A duel tree stands at its trunk's foot in the duel field's template: its Trunk and Crown are
// children of the first "Left Tree 1"; scenes' props are named objects of their own.
GameBox ExpectedBounds(const ModelCase& c) {
    // The order decides: a template wins over a scene, and a scene over a designed size, so a row
    // should fill just one of them.
    if (!c.templateFile.empty()) {
        // The rival is posed to aim: its Arms turned to 0, as the animator's aim holds them.
        const std::map<std::string, Point3> pose = c.root == "Rival" ? std::map<std::string, Point3>{{"Body/Arms", {0, 0, 0}}}
                                                                      : std::map<std::string, Point3>{};
        return TemplateBounds::OfTemplate(c.templateFile, c.templateObject, pose);
    }
    if (!c.scene.empty()) return TemplateBounds::OfSceneObjects(c.scene, c.sceneObjects);
    return c.designed;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in ModelCase's namespace.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.file; }

// Holds no state: each test loads its model again from the row, so the tests can run alone or in
// any order.
class GeneratedModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(GeneratedModel, ParsesCleanlyWithTheNamedPartsAndTheRootNamed) {
    const ModelCase& c = GetParam();
    const GltfInspection model(ModelContent::ModelPath(c.file));
    // Stops on a failed load, because the lines below index into lists that may then be empty.
    ASSERT_TRUE(model.loaded()) << model.errors();
    EXPECT_EQ(model.warnings(), "");
    EXPECT_EQ(model.gltf().asset.version, "2.0");
    ASSERT_EQ(model.gltf().scenes.size(), 1u);
    // With one scene and one root assured, the next line can take element 0 of both lists.
    ASSERT_EQ(model.gltf().scenes[0].nodes.size(), 1u);
    EXPECT_EQ(model.gltf().nodes[static_cast<std::size_t>(model.gltf().scenes[0].nodes[0])].name, c.root);
    for (const std::string& name : c.nodes) EXPECT_GE(model.NodeNamed(name), 0) << c.file << " has no node \"" << name << "\"";
    // Rigid parts placed by translation alone: a loader need not undo a tool's rotations or scales.
    for (const auto& node : model.gltf().nodes) {
        // tinygltf leaves these lists empty when the file omits them, so even an identity rotation
        // written out fails. PivotInGame adds up translations alone and would misplace the
        // children of a turned or scaled node.
        EXPECT_TRUE(node.rotation.empty() && node.scale.empty() && node.matrix.empty()) << node.name;
        EXPECT_TRUE(node.skin < 0) << node.name;
    }
}

TEST_P(GeneratedModel, FitsThePrimitivesItReplaces) {
    const ModelCase& c = GetParam();
    const GltfInspection model(ModelContent::ModelPath(c.file));
    ASSERT_TRUE(model.loaded()) << model.errors();
    const GameBox expected = ExpectedBounds(c);
    // An Empty box has a hugely negative size, so the size check below would pass for whatever
    // model is loaded.
    ASSERT_FALSE(expected.Empty()) << c.file << ": nothing to compare with";
    const GameBox actual = model.BoundsInGame();
    const char* axes = "xyz";
    for (int axis = 0; axis < 3; ++axis) {
        // Within the primitives, give or take a little for the shapes' own detail.
        const double slack = std::max(0.05, 0.15 * expected.Size(axis));
        // For the pine, y runs from -0.2 to 9.5: the size is 9.7 and the slack 1.455, so the model
        // may reach from -1.655 to 10.955 and must be at least 6.79 tall. Under a third of a metre
        // the fixed 0.05 is the larger slack and takes over.
        EXPECT_GE(actual.min[axis], expected.min[axis] - slack) << c.file << " reaches out too far along -" << axes[axis];
        EXPECT_LE(actual.max[axis], expected.max[axis] + slack) << c.file << " reaches out too far along +" << axes[axis];
        // And filling them: the model takes the place it is drawn in.
        EXPECT_GE(actual.Size(axis), 0.7 * expected.Size(axis)) << c.file << " is too small along " << axes[axis];
    }
}

TEST_P(GeneratedModel, KeepsToItsTriangleBudget) {
    const ModelCase& c = GetParam();
    const GltfInspection model(ModelContent::ModelPath(c.file));
    ASSERT_TRUE(model.loaded()) << model.errors();
    // Each mesh counts once however many nodes place it, so the budget limits stored triangles,
    // not drawn ones.
    EXPECT_LE(model.TriangleCount(), c.triangleBudget);
    // A model without geometry would meet any budget.
    EXPECT_GT(model.TriangleCount(), 0u);
}

TEST_P(GeneratedModel, MaterialsTexturesAndCutOuts) {
    const ModelCase& c = GetParam();
    const GltfInspection model(ModelContent::ModelPath(c.file));
    ASSERT_TRUE(model.loaded()) << model.errors();
    const auto& gltf = model.gltf();
    bool anyCutOut = false;
    for (const auto& material : gltf.materials) {
        // This is -1 for a material of plain colour, which is allowed as long as it is not cut
        // out.
        const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) {
            // An ASSERT, since the very next line uses the index.
            ASSERT_LT(static_cast<std::size_t>(texture), gltf.textures.size()) << material.name;
            const int source = gltf.textures[static_cast<std::size_t>(texture)].source;
            ASSERT_GE(source, 0);
            const auto& image = gltf.images[static_cast<std::size_t>(source)];
            // A PNG beside the model, decoded: power-of-two sides, as mipmaps want.
            EXPECT_TRUE(std::filesystem::exists(ModelContent::Path("models/" + image.uri))) << image.uri;
            EXPECT_GT(image.width, 0) << image.uri;
            // A power of two has a single bit set, which n - 1 clears: 512 & 511 is 0, while 500 &
            // 499 is 496.
            EXPECT_EQ(image.width & (image.width - 1), 0) << image.uri;
            EXPECT_EQ(image.height & (image.height - 1), 0) << image.uri;
        }
        const bool cutOut = material.alphaMode == "MASK";
        anyCutOut = anyCutOut || cutOut;
        if (cutOut) {
            // A leaf card is a flat sheet: drawn from one side only, it would vanish when seen
            // from behind.
            EXPECT_TRUE(material.doubleSided) << material.name;
            EXPECT_GE(texture, 0) << material.name << " is cut out by nothing";
            const auto& image = gltf.images[static_cast<std::size_t>(gltf.textures[static_cast<std::size_t>(texture)].source)];
            // Four channels mean RGBA. MASK compares alpha with a cutoff, so without an alpha
            // channel the whole card would show.
            EXPECT_EQ(image.component, 4) << image.uri << " has no alpha to cut by";
        } else {
            // Leaves BLEND as a failure. An absent mode means OPAQUE in glTF, hence the empty
            // string is accepted.
            EXPECT_TRUE(material.alphaMode.empty() || material.alphaMode == "OPAQUE") << material.name << ": " << material.alphaMode;
        }
    }
    // Judged over the whole model, since one cut-out material is enough: a tree can have a solid
    // trunk beside its cut-out crown.
    EXPECT_EQ(anyCutOut, c.foliage) << c.file;
}

TEST_P(GeneratedModel, TrianglesFaceTheirNormals) {
    const ModelCase& c = GetParam();
    const GltfInspection model(ModelContent::ModelPath(c.file));
    ASSERT_TRUE(model.loaded()) << model.errors();
    // Counted first and checked once after the walk, so a badly wound model gives one failure with
    // a total, not one for each triangle.
    std::size_t backwards = 0, slivers = 0;
    // The corners arrive in the file's own axes, and have to: mirroring x would reverse the
    // winding and turn each front face into a back face.
    model.ForEachTriangle([&](const Point3 (&p)[3], const Point3& normals, int) {
        const Point3 e1{p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const Point3 e2{p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        // Corners (0,0,0), (1,0,0), (0,1,0) give a cross of (0,0,1). With three normals of (0,0,1)
        // summed to (0,0,3) the dot product is 3, facing front; swapping two corners makes it -3.
        const Point3 cross{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        const double area = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
        // The cross product's length is twice the triangle's area, so the limit is an area of
        // 5e-10. A triangle collapsed to a line has a zero cross and also counts as backwards,
        // because the test below includes 0.
        if (area < 1e-9) ++slivers;
        // glTF's front face is counter-clockwise: its edge cross points along its normals.
        if (cross[0] * normals[0] + cross[1] * normals[1] + cross[2] * normals[2] <= 0) ++backwards;
    });
    EXPECT_EQ(backwards, 0u) << c.file;
    EXPECT_EQ(slivers, 0u) << c.file;
}

// GoogleTest takes only letters, digits and underscores here, and no name twice, so model files
// have to be named accordingly.
std::string ModelCaseName(const ::testing::TestParamInfo<ModelCase>& info) { return info.param.file; }

// Runs the five TEST_P bodies above once for each row, under names ending in the model's file
// name.
INSTANTIATE_TEST_SUITE_P(AllModels, GeneratedModel, ::testing::ValuesIn(AllModelCases()), ModelCaseName);

// Each committed model is in the table above, and each texture beside them is used by one, but the
// ground's, which the terrain takes.
TEST(GeneratedModels, EveryFileIsCheckedAndEveryTextureUsed) {
    // This test goes from the files to the table. The other direction, a row whose file is gone,
    // shows up as a failed load in the tests above.
    std::set<std::string> listed;
    for (const ModelCase& c : AllModelCases()) listed.insert(c.file);
    std::set<std::string> used;
    for (const auto& entry : std::filesystem::directory_iterator(ModelContent::Path("models"))) {
        if (entry.path().extension() != ".glb") continue;
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(listed.count(name)) << name << ".glb is not in the table of checked models";
        const GltfInspection model(entry.path().string());
        for (const auto& image : model.gltf().images) used.insert(image.uri);
    }
    // A second pass, because directory order is unspecified: a texture may be listed before the
    // model that uses it, so the set must be complete first.
    for (const auto& entry : std::filesystem::directory_iterator(ModelContent::Path("models"))) {
        if (entry.path().extension() != ".png") continue;
        const std::string name = entry.path().filename().string();
        // rfind from position 0 can match only at the start, so this is a test for the prefix.
        if (name.rfind("ground_", 0) == 0) continue;
        EXPECT_TRUE(used.count(name)) << name << " is used by no model";
    }
}

// The hands of the arms hold every rifle where its grip and forend are.
TEST(GeneratedModels, ArmsHoldEveryRiflesGripAndForend) {
    // Arms and rifles are compared as they stand in their own files, with no offset between them,
    // so both must be modelled round the same origin.
    const GltfInspection arms(ModelContent::ModelPath("arms_sniper"));
    ASSERT_TRUE(arms.loaded()) << arms.errors();
    const GameBox right = arms.BoundsOfNodeInGame(arms.NodeNamed("RightHand"));
    const GameBox left = arms.BoundsOfNodeInGame(arms.NodeNamed("LeftHand"));
    // Whether the point lies in the box, with 2 cm to spare on each side.
    const auto near = [](const GameBox& box, const Point3& p) {
        for (int i = 0; i < 3; ++i)
            if (p[i] < box.min[i] - 0.02 || p[i] > box.max[i] + 0.02) return false;
        return true;
    };
    for (const ModelCase& c : AllModelCases()) {
        if (c.templateFile != "templates/RifleModels.json") continue;
        const GltfInspection rifle(ModelContent::ModelPath(c.file));
        ASSERT_TRUE(rifle.loaded()) << rifle.errors();
        const GameBox grip = rifle.BoundsOfNodeInGame(rifle.NodeNamed("Grip"));
        const GameBox forend = rifle.BoundsOfNodeInGame(rifle.NodeNamed("Forend"));
        // The middle of the grip in x and y, with z taken as 0: a grip from -0.12 to -0.04 in x is
        // looked for at -0.08.
        const Point3 gripMiddle{(grip.min[0] + grip.max[0]) / 2, (grip.min[1] + grip.max[1]) / 2, 0};
        EXPECT_TRUE(near(right, gripMiddle)) << c.file << ": the right hand misses the grip";
        // Under the forend, 0.4 m out, where every rifle has one.
        ASSERT_LE(forend.min[0], 0.4) << c.file;
        // Together with the check above this puts x = 0.4 within the forend; otherwise the hand
        // would be held to a point where there is nothing to hold.
        ASSERT_GE(forend.max[0], 0.4) << c.file;
        // Uses the forend's lowest y, since the left hand carries the rifle from below.
        EXPECT_TRUE(near(left, {0.4, forend.min[1], 0})) << c.file << ": the left hand misses the forend";
    }
}

}  // namespace
}  // namespace modeltest
