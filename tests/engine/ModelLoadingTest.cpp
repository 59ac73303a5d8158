// Models read from content through tinygltf: a 3D tool's export and the generated models load as
// they are, in the game's axes; a bad or oversized file is refused with the file named, and so is
// the scene or template that names it.

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EngineTest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/system/AppPaths.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::Model;
using nlohmann::json;

// Binary mode keeps the bytes from being translated. A file that cannot be opened yields an empty
// string and no error here, so the failure shows up later, when the model is loaded.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string FixtureBytes(const std::string& name) { return FileBytes(std::string(MODEL_FIXTURES_DIR) + "/" + name); }

// One triangle facing -z (toward a viewer in front of it), with positions, normals and indices in
// an external buffer, as a tool's separate export lays it out; the cases below spoil it.
json TriangleGltf() {
    // The 78 bytes are 36 of positions (3 vertices x 3 floats x 4 bytes), 36 of normals and 6 of
    // indices (3 x 2 bytes), in the order TriangleBuffer writes them. The mesh hangs on the child
    // node "Part", whose x translation of 1 must come out as -1.
    return json::parse(R"({
      "asset": {"version": "2.0"},
      "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "Root", "children": [1]}, {"name": "Part", "mesh": 0, "translation": [1, 2, 3]}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
      "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.25, 1, 1]}}],
      "buffers": [{"uri": "triangle.bin", "byteLength": 78}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 36},
                      {"buffer": 0, "byteOffset": 72, "byteLength": 6}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
                    {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"}]})");
}

// Must stay in step with the views in TriangleGltf: positions at byte 0, normals at 36, indices at
// 72. A change of type or count here moves the later offsets.
std::string TriangleBuffer() {
    // Counter-clockwise seen from -z in glTF's right-handed axes (x to the viewer's left).
    const float positions[9] = {0, 0, 0, -1, 0, 0, 0, 1, 0};
    const float normals[9] = {0, 0, -1, 0, 0, -1, 0, 0, -1};
    const std::uint16_t indices[3] = {0, 1, 2};
    std::string bytes(reinterpret_cast<const char*>(positions), sizeof positions);
    bytes.append(reinterpret_cast<const char*>(normals), sizeof normals);
    bytes.append(reinterpret_cast<const char*>(indices), sizeof indices);
    return bytes;
}

// Gives each test an empty content folder of its own, holding just the triangle's buffer, and
// loads models through the content library of the test's world. Files a test needs from the
// fixtures or the shipped content are copied in first.
class ModelLoadingTest : public EngineTest {
protected:
    ModelLoadingTest() {
        // Templates in the later tests name ModelRenderer and MeshRenderer, so the render types
        // are registered before any of them is read.
        engine::RegisterRenderTypes();
        content.Write("models/triangle.bin", TriangleBuffer());
    }

    std::string ShippedBytes(const std::string& path) const { return FileBytes(shipped_ + "/" + path); }
    const Model* Load(const std::string& path, std::string& error) { return Model::Find(path, world.content(), error); }
    // Writes the JSON and loads it at once. The buffer's uri is resolved beside the model, so a
    // name outside models/ would not find triangle.bin.
    const Model* LoadGltf(const json& gltf, std::string& error, const std::string& name = "models/triangle.gltf") {
        content.Write(name, gltf.dump());
        return Load(name, error);
    }

    // Has to stay declared above content: members are initialised in order, and afterwards
    // ContentDirectory() would answer with the fixture's folder, leaving ShippedBytes nothing to
    // read.
    const std::string shipped_ = engine::AppPaths::ContentDirectory();  // before the fixture takes its place
    ContentFixture content;
};

TEST_F(ModelLoadingTest, AToolsSeparateExportLoadsAsItIsInTheGamesAxes) {
    // A separate export is three files that refer to one another by name, so all of them are
    // placed in the same folder.
    for (const char* file : {"crate.gltf", "crate.bin", "crate_albedo.png"}) content.Write(std::string("models/") + file, FixtureBytes(file));
    std::string error;
    const Model* crate = Load("models/crate.gltf", error);
    ASSERT_NE(crate, nullptr) << error;
    EXPECT_EQ(crate->name(), "models/crate.gltf");

    ASSERT_EQ(crate->roots().size(), 1u);
    const Model::Node& root = crate->nodes()[static_cast<std::size_t>(crate->roots()[0])];
    EXPECT_EQ(root.name, "Crate");
    // x mirrored: the translation's x and the rotation's y and z change sign.
    EXPECT_FLOAT_EQ(root.position.x, -2);
    EXPECT_FLOAT_EQ(root.position.y, 0.5f);
    EXPECT_FLOAT_EQ(root.position.z, -3);
    // A 45 degree turn about y, as sin 22.5 = 0.3826834 and cos 22.5 = 0.9238795. Mirroring x
    // reverses the turn, so y is negative while w keeps its sign.
    EXPECT_NEAR(root.rotation.y, -0.3826834f, 1e-6f);
    EXPECT_NEAR(root.rotation.w, 0.9238795f, 1e-6f);
    const int lid = crate->NodeAt("Lid");
    ASSERT_GE(lid, 0);
    const Model::Node& lidNode = crate->nodes()[static_cast<std::size_t>(lid)];
    EXPECT_EQ(lidNode.parent, crate->roots()[0]);
    EXPECT_FLOAT_EQ(lidNode.scale.y, 0.15f);
    EXPECT_EQ(lidNode.mesh, root.mesh) << "one mesh serves both";
    EXPECT_EQ(crate->TriangleCount(), 12u);

    // Front faces wind as the game's meshes do: the edges' cross product points away from the
    // side the face is seen from, against its normal.
    for (const Model::Primitive& primitive : crate->meshes()[0])
        for (std::size_t i = 0; i < primitive.indices.size(); i += 3) {
            const auto& a = primitive.vertices[primitive.indices[i]];
            const auto& b = primitive.vertices[primitive.indices[i + 1]];
            const auto& c = primitive.vertices[primitive.indices[i + 2]];
            // Mirroring one axis is enough to cause this. In the triangle above, the file's edges
            // (-1,0,0) and (0,1,0) cross to (0,0,-1), along the normal; with x mirrored they are
            // (1,0,0) and (0,1,0) and cross to (0,0,1), while the normal stays (0,0,-1), so the
            // dot product is -1. A reader that mirrored positions and also swapped two indices of
            // each triangle would fail here.
            EXPECT_LT(engine::Vector3::Dot(engine::Vector3::Cross(b.position - a.position, c.position - a.position), a.normal), 0)
                << "triangle " << i / 3;
        }

    const Model::Material& wood = crate->MaterialOf(crate->meshes()[0][0]);
    EXPECT_EQ(wood.name, "CrateWood");
    EXPECT_FLOAT_EQ(wood.metallic, 0);
    EXPECT_FLOAT_EQ(wood.roughness, 0.5f);
    // An untextured material has -1 here, so this is asserted before the value becomes an index.
    ASSERT_GE(wood.baseColorTexture, 0);
    const Model::Texture& texture = crate->textures()[static_cast<std::size_t>(wood.baseColorTexture)];
    EXPECT_EQ(texture.key, "models/crate_albedo.png") << "a texture beside the model is shared by its content path";
    // The picture lies in its own file, so the model carries no copy of its bytes, yet its width
    // is already known after loading.
    EXPECT_TRUE(texture.embeddedPng.empty());
    EXPECT_EQ(texture.width, 16);
}

TEST_F(ModelLoadingTest, AGeneratedRifleHasItsPartsWhereTheTemplatesFrameHasThem) {
    // The content folder is the fixture's, so the shipped model and its two pictures are copied
    // across under their own content paths.
    for (const char* file : {"models/rifle_kar98k.glb", "models/metal.png", "models/wood.png"}) content.Write(file, ShippedBytes(file));
    std::string error;
    const Model* rifle = Load("models/rifle_kar98k.glb", error);
    ASSERT_NE(rifle, nullptr) << error;
    EXPECT_EQ(rifle->nodes()[static_cast<std::size_t>(rifle->roots()[0])].name, "Kar98K");
    // The barrel along the game's +x, the scope's seat 6 cm above the receiver's centre.
    const int muzzle = rifle->NodeAt("Muzzle"), mount = rifle->NodeAt("Scope Mount");
    // A name that is not found gives a negative index, which the casts below would turn into a
    // huge one; hence the asserts first.
    ASSERT_GE(muzzle, 0);
    ASSERT_GE(mount, 0);
    // Also catches a wrong sign in the mirroring, which would put the muzzle on the negative side.
    EXPECT_GT(rifle->nodes()[static_cast<std::size_t>(muzzle)].position.x, 0.9f);
    EXPECT_FLOAT_EQ(rifle->nodes()[static_cast<std::size_t>(mount)].position.y, 0.06f);
    EXPECT_LT(rifle->TriangleCount(), 3000u);
}

TEST_F(ModelLoadingTest, AModelIsReadOnceAndItsMaterialKeepsItsLinearColour) {
    std::string error;
    const Model* first = LoadGltf(TriangleGltf(), error);
    ASSERT_NE(first, nullptr) << error;
    // The same pointer, not just an equal model: the second load must answer with the one already
    // read.
    EXPECT_EQ(Load("models/triangle.gltf", error), first);
    const Model::Material& paint = first->MaterialOf(first->meshes()[0][0]);
    // The factors arrive as the file has them, 0.5 and 0.25, with no conversion between linear and
    // sRGB.
    EXPECT_EQ(paint.baseColor, (engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(paint.baseColorTexture, -1);
    const Model::Vertex& corner = first->meshes()[0][0].vertices[1];
    EXPECT_FLOAT_EQ(corner.position.x, 1) << "the file's -1 is the game's +1";
    // Node 1 is "Part": nodes keep the file's order, and its translation of 1 along x is mirrored
    // like the vertices.
    EXPECT_FLOAT_EQ(first->nodes()[1].position.x, -1);
}

TEST_F(ModelLoadingTest, AMeshWithoutNormalsGetsFlatOnes) {
    json gltf = TriangleGltf();
    // The normals' accessor and view stay in the file but nothing refers to them now, so the
    // reader has to work the normals out from the positions.
    gltf["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL");
    std::string error;
    const Model* model = LoadGltf(gltf, error);
    ASSERT_NE(model, nullptr) << error;
    // The mirrored edges cross to +z, so a flat normal must be the reverse of that cross product
    // to face the viewer at -z, as the file's own normals did.
    for (const Model::Vertex& v : model->meshes()[0][0].vertices) EXPECT_NEAR(v.normal.z, -1, 1e-6f);
}

// Each spoiled file is refused, the message naming the file and what is wrong with it.
TEST_F(ModelLoadingTest, ABadModelIsRefusedWithTheFileNamed) {
    // spoil makes its change in a fresh copy of the good triangle, and message is a fragment the
    // error must contain, which shows the file was refused for the intended reason and not for
    // some side effect.
    struct BadModel {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    // The numbers behind some cases: indices starting 4 bytes into their 6-byte view need 4 + 6 =
    // 10; positions moved to byte 60 would end at 96 of 78; with the vertex count cut to 2, the
    // index 2 is one too many. Giving node 1 the child 0 closes the loop 0, 1, 0, while "Other"
    // claims node 1, which already belongs to "Root". Child 7 is asked for in a file of two nodes.
    const BadModel cases[] = {
        {"indices past their view", [](json& g) { g["accessors"][2]["byteOffset"] = 4; }, "reach past"},
        {"an accessor past its buffer", [](json& g) { g["bufferViews"][0]["byteOffset"] = 60; }, "reach past"},
        {"an index past the vertices", [](json& g) { g["accessors"][0]["count"] = 2; g["accessors"][1]["count"] = 2; }, "index 2 of 2 vertices"},
        {"a node its own ancestor", [](json& g) { g["nodes"][1]["children"] = json::array({0}); }, "cycle"},
        {"a node with two parents", [](json& g) { g["nodes"].push_back(json{{"name", "Other"}, {"children", json::array({1})}}); }, "two parents"},
        {"a child that is no node", [](json& g) { g["nodes"][0]["children"] = json::array({7}); }, "child 7 is no node"},
        {"a buffer outside the content folder", [](json& g) { g["buffers"][0]["uri"] = "../../etc/passwd"; }, "not a content path"},
        {"a missing buffer", [](json& g) { g["buffers"][0]["uri"] = "gone.bin"; }, "models/gone.bin"},
        {"a required extension", [](json& g) { g["extensionsRequired"] = json::array({"KHR_draco_mesh_compression"}); g["extensionsUsed"] = g["extensionsRequired"]; },
         "KHR_draco_mesh_compression"},
        {"lines", [](json& g) { g["meshes"][0]["primitives"][0]["mode"] = 1; }, "points or lines"},
        {"a skin", [](json& g) { g["nodes"][1]["skin"] = 0; g["skins"] = json::array({json{{"joints", json::array({0})}, {"inverseBindMatrices", 0}}}); }, "skinned"},
        {"a picture that is no PNG", [](json& g) {
             // The image points at the triangle's buffer, a file that does exist, so the refusal
             // has to come from its contents. The texture and the material are linked up to it, so
             // the picture is really in use.
             g["images"] = json::array({json{{"uri", "triangle.bin"}}});
             g["textures"] = json::array({json{{"source", 0}}});
             g["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = json{{"index", 0}};
         },
         "not a PNG"},
        {"a material that is not there", [](json& g) { g["meshes"][0]["primitives"][0]["material"] = 3; }, "names no material"},
    };
    for (const BadModel& bad : cases) {
        json gltf = TriangleGltf();
        bad.spoil(gltf);
        // A model is read once per path, so each case gets its own name and cannot be answered
        // from an earlier one. The name stays under models/ so that triangle.bin is still found.
        const std::string name = std::string("models/bad ") + bad.what + ".gltf";
        std::string error;
        EXPECT_EQ(LoadGltf(gltf, error, name), nullptr) << bad.what;
        EXPECT_NE(error.find(name), std::string::npos) << bad.what << ": " << error;
        EXPECT_NE(error.find(bad.message), std::string::npos) << bad.what << ": " << error;
    }
}

TEST_F(ModelLoadingTest, BytesThatAreNoModelAndAnOversizedFileAreRefused) {
    std::string error;
    // The text opens with "glTF", the four bytes a binary glTF starts with, so checking those
    // alone would not turn it away.
    content.Write("models/noise.glb", "glTF this is not");
    EXPECT_EQ(Load("models/noise.glb", error), nullptr);
    EXPECT_NE(error.find("models/noise.glb"), std::string::npos) << error;
    content.Write("models/picture.png", "not a model");
    EXPECT_EQ(Load("models/picture.png", error), nullptr);
    EXPECT_NE(error.find("a model is a glTF file"), std::string::npos) << error;
    // One byte over the content limit, the smallest size that must be refused.
    content.Write("models/huge.glb", std::string(engine::ContentLibrary::kMaxContentFileBytes + 1, '\0'));
    EXPECT_EQ(Load("models/huge.glb", error), nullptr);
    EXPECT_NE(error.find("models/huge.glb"), std::string::npos) << error;
}

TEST_F(ModelLoadingTest, ATemplateNamingABadModelKeepsItsShapesAndSaysWhy) {
    content.Write("models/broken.glb", "broken");
    content.Write("templates/Prop.json", R"({"name": "Prop", "components": [{"ModelRenderer": {"model": "models/broken.glb"}},
        {"MeshRenderer": {"mesh": "Cube"}}]})");
    std::string error;
    // The broken model does not take the template down with it: the template is found and
    // instantiated, the ModelRenderer is there with nothing loaded, and the cube's MeshRenderer is
    // built beside it. The failure shows in the log, not in error.
    const engine::Template* prop = world.content().FindTemplate("Prop", error);
    ASSERT_NE(prop, nullptr) << error;
    engine::GameObject* built = engine::Instantiate(*prop);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponent<engine::ModelRenderer>()->loaded(), nullptr);
    EXPECT_NE(built->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_TRUE(traces.Contains("log", "models/broken.glb")) << "the log names the file";
    EXPECT_TRUE(traces.Contains("log", "its shapes are drawn instead"));
}

TEST_F(ModelLoadingTest, AFollowedNodeTakesItsObjectsPlaceAndAMissingOneIsNamed) {
    // "Part" is both a node of the model and a child object of the template, and follow ties the
    // two by that name. "Nothing" matches no node and must cost no more than a log line.
    content.Write("models/triangle.gltf", TriangleGltf().dump());
    content.Write("templates/Prop.json", R"({"name": "Prop", "components": [{"ModelRenderer": {"model": "models/triangle.gltf",
        "follow": ["Part", "Nothing"]}}], "children": [{"name": "Part", "position": [0, 5, 0]}]})");
    std::string error;
    const engine::Template* prop = world.content().FindTemplate("Prop", error);
    ASSERT_NE(prop, nullptr) << error;
    engine::GameObject* built = engine::Instantiate(*prop);
    ASSERT_NE(built, nullptr);
    const auto* renderer = built->GetComponent<engine::ModelRenderer>();
    const int part = renderer->loaded()->NodeAt("Part");
    ASSERT_GE(part, 0);
    EXPECT_EQ(renderer->FollowerOf(part), built->transform().Find("Part"));
    // The root node was not listed in follow, so it has no follower and the answer is null.
    EXPECT_EQ(renderer->FollowerOf(renderer->loaded()->roots()[0]), nullptr);
    EXPECT_TRUE(traces.Contains("log", "ModelRenderer.follow \"Nothing\": the model has no such node"));
}

// Every model the game ships goes through the game's own reader, not only through tinygltf.
TEST(ShippedModels, EveryOneLoadsThroughTheGamesReader) {
    // A plain TEST with no content fixture, so this world reads the real content folder.
    engine::World world;
    std::size_t models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AppPaths::ContentDirectory() + "/models")) {
        if (entry.path().extension() != ".glb") continue;
        const std::string path = "models/" + entry.path().filename().string();
        std::string error;
        const Model* model = Model::Find(path, world.content(), error);
        ASSERT_NE(model, nullptr) << error;
        EXPECT_GT(model->TriangleCount(), 0u) << path;
        // The key is taken as a content path, so each texture of a shipped model has to exist as a
        // file there.
        for (const Model::Texture& texture : model->textures())
            EXPECT_TRUE(std::filesystem::exists(engine::AppPaths::ContentDirectory() + "/" + texture.key)) << path << ": " << texture.key;
        ++models;
    }
    // Without this, a folder with no .glb in it would pass having checked nothing.
    EXPECT_GT(models, 0u);
}

}  // namespace
}  // namespace enginetest
