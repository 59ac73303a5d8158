// A glTF as a common 3D tool exports it (a .gltf beside its .bin and PNG: a node tree, rotations
// and scales, one mesh used twice, a textured material) loads as it is through tinygltf. The
// fixture is the one the game's loader is tested on too.

#include <gtest/gtest.h>

#include "models/GltfInspection.h"

namespace modeltest {
namespace {

const std::string kCrateFixture = std::string(MODEL_FIXTURES_DIR) + "/crate.gltf";

TEST(HandMadeGltf, LoadsItsNodeTreeMeshAndTexturedMaterial) {
    const GltfInspection crate(kCrateFixture);
    ASSERT_TRUE(crate.loaded()) << crate.errors();
    EXPECT_EQ(crate.warnings(), "");
    const auto& gltf = crate.gltf();

    const int root = crate.NodeNamed("Crate"), lid = crate.NodeNamed("Lid");
    ASSERT_GE(root, 0);
    ASSERT_GE(lid, 0);
    EXPECT_EQ(crate.ParentOf(lid), root);
    EXPECT_EQ(gltf.scenes[static_cast<std::size_t>(gltf.defaultScene)].nodes, std::vector<int>{root});
    const auto& crateNode = gltf.nodes[static_cast<std::size_t>(root)];
    EXPECT_EQ(crateNode.rotation, (std::vector<double>{0, 0.3826834, 0, 0.9238795}));
    EXPECT_EQ(crateNode.translation, (std::vector<double>{2, 0.5, -3}));
    EXPECT_EQ(gltf.nodes[static_cast<std::size_t>(lid)].scale, (std::vector<double>{1.05, 0.15, 1.05}));
    EXPECT_EQ(crateNode.mesh, gltf.nodes[static_cast<std::size_t>(lid)].mesh) << "the one mesh serves both";

    ASSERT_EQ(gltf.meshes.size(), 1u);
    const auto& primitive = gltf.meshes[0].primitives.at(0);
    EXPECT_EQ(gltf.accessors[static_cast<std::size_t>(primitive.attributes.at("POSITION"))].count, 24u);
    EXPECT_EQ(crate.TriangleCount(), 12u);
    std::size_t backwards = 0;
    crate.ForEachTriangle([&](const Point3 (&p)[3], const Point3& n, int) {
        const Point3 e1{p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const Point3 e2{p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        const Point3 cross{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        if (cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2] <= 0) ++backwards;
    });
    EXPECT_EQ(backwards, 0u);

    // The material's base colour comes from the PNG beside the file, decoded.
    ASSERT_EQ(primitive.material, 0);
    const auto& material = gltf.materials[0];
    EXPECT_EQ(material.name, "CrateWood");
    EXPECT_DOUBLE_EQ(material.pbrMetallicRoughness.metallicFactor, 0);
    EXPECT_DOUBLE_EQ(material.pbrMetallicRoughness.roughnessFactor, 0.5);
    const auto& texture = gltf.textures.at(static_cast<std::size_t>(material.pbrMetallicRoughness.baseColorTexture.index));
    EXPECT_EQ(gltf.samplers.at(static_cast<std::size_t>(texture.sampler)).minFilter, TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR);
    const auto& image = gltf.images.at(static_cast<std::size_t>(texture.source));
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 16);
    ASSERT_EQ(image.component, 4);
    // The red mark is the picture's top-left corner: the first row read is the picture's top.
    EXPECT_EQ(image.image[0], 220);
    EXPECT_EQ(image.image[1], 30);
    EXPECT_EQ(image.image[(15 * 16 + 15) * 4], 150);
}

}  // namespace
}  // namespace modeltest
