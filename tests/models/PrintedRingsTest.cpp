// The printed rings of the ringed targets are where their scoring zones are: walking out from the
// face's centre over its decoded texture, the colour changes exactly at each zone's radius as the
// target's template gives it (Body/Rings: circles of radius 0.5 scaled).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "models/GltfInspection.h"
#include "models/ModelContent.h"

namespace modeltest {
namespace {

struct RingCase {
    std::string model;
    std::string templateFile;
};

// The zone radii of a template, inner first, all round one centre (checked).
std::vector<double> ZoneRadii(const std::string& templateFile, Point3& centre) {
    std::ifstream in(ModelContent::Path(templateFile));
    const auto root = nlohmann::json::parse(in, nullptr, false);
    std::vector<double> radii;
    for (const auto& body : root["children"]) {
        if (body.value("name", "") != "Body") continue;
        for (const auto& group : body["children"]) {
            if (group.value("name", "") != "Rings") continue;
            for (const auto& zone : group["children"]) {
                if (!zone.contains("scale")) continue;  // a label, not a zone
                radii.push_back(0.5 * zone["scale"][0].get<double>());
                centre = {zone["position"][0].get<double>(), zone["position"][1].get<double>(), 0};
            }
        }
    }
    std::sort(radii.begin(), radii.end());
    return radii;
}

void PrintTo(const RingCase& c, std::ostream* out) { *out << c.model; }

class PrintedRings : public ::testing::TestWithParam<RingCase> {};

TEST_P(PrintedRings, ChangeColourAtEveryZonesRadius) {
    const RingCase& c = GetParam();
    Point3 centre{0, 0, 0};
    const std::vector<double> zones = ZoneRadii(c.templateFile, centre);
    ASSERT_FALSE(zones.empty());
    const GltfInspection model(ModelContent::ModelPath(c.model));
    ASSERT_TRUE(model.loaded()) << model.errors();
    const auto& gltf = model.gltf();
    // The face: the material named so, its texture, and the primitive that wears it.
    int faceMaterial = -1;
    for (std::size_t i = 0; i < gltf.materials.size(); ++i)
        if (gltf.materials[i].name == "Face") faceMaterial = static_cast<int>(i);
    ASSERT_GE(faceMaterial, 0) << c.model << " has no printed face";
    const auto& texture = gltf.textures[static_cast<std::size_t>(gltf.materials[static_cast<std::size_t>(faceMaterial)].pbrMetallicRoughness.baseColorTexture.index)];
    const auto& image = gltf.images[static_cast<std::size_t>(texture.source)];
    ASSERT_EQ(image.component, 4);
    // Where the face's metres fall on its texture: from its own vertices' spread in x and u.
    double xMin = 1e9, xMax = -1e9, uAtXMin = 0, uAtXMax = 0, yMin = 1e9, vAtYMin = 0, yMax = -1e9, vAtYMax = 0;
    Point3 pivot{0, 0, 0};
    for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
        const auto& node = gltf.nodes[n];
        if (node.mesh < 0) continue;
        for (const auto& primitive : gltf.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
            if (primitive.material != faceMaterial) continue;
            pivot = model.PivotInGame(static_cast<int>(n));
            const auto& pa = gltf.accessors[static_cast<std::size_t>(primitive.attributes.at("POSITION"))];
            const auto& ta = gltf.accessors[static_cast<std::size_t>(primitive.attributes.at("TEXCOORD_0"))];
            const auto read = [&](const tinygltf::Accessor& a, std::size_t i, int k) {
                const auto& view = gltf.bufferViews[static_cast<std::size_t>(a.bufferView)];
                float v;
                const int components = a.type == TINYGLTF_TYPE_VEC3 ? 3 : 2;
                std::memcpy(&v, gltf.buffers[0].data.data() + view.byteOffset + a.byteOffset + (i * static_cast<std::size_t>(components) + static_cast<std::size_t>(k)) * 4, 4);
                return static_cast<double>(v);
            };
            for (std::size_t i = 0; i < pa.count; ++i) {
                // In the game's axes: the file's x mirrored, the node's pivot added.
                const double x = pivot[0] - read(pa, i, 0), y = pivot[1] + read(pa, i, 1);
                if (x < xMin) { xMin = x; uAtXMin = read(ta, i, 0); }
                if (x > xMax) { xMax = x; uAtXMax = read(ta, i, 0); }
                if (y < yMin) { yMin = y; vAtYMin = read(ta, i, 1); }
                if (y > yMax) { yMax = y; vAtYMax = read(ta, i, 1); }
            }
        }
    }
    ASSERT_GT(xMax, xMin);
    const double pixelsPerMetreU = (uAtXMax - uAtXMin) / (xMax - xMin) * image.width;
    const double pixelsPerMetreV = (vAtYMax - vAtYMin) / (yMax - yMin) * image.height;
    const auto pixelAt = [&](double x, double y) {
        const double px = (uAtXMin + (x - xMin) * (uAtXMax - uAtXMin) / (xMax - xMin)) * image.width;
        const double py = (vAtYMin + (y - yMin) * (vAtYMax - vAtYMin) / (yMax - yMin)) * image.height;
        const int ix = std::clamp(static_cast<int>(px), 0, image.width - 1), iy = std::clamp(static_cast<int>(py), 0, image.height - 1);
        const unsigned char* p = &image.image[(static_cast<std::size_t>(iy) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(ix)) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const double step = 0.5 / std::fabs(pixelsPerMetreU);
    const double pixel = 1 / std::fabs(pixelsPerMetreU);
    EXPECT_NEAR(std::fabs(pixelsPerMetreU), std::fabs(pixelsPerMetreV), 1e-6) << "the face's texture is stretched";
    // Walk out along each of the four directions and note where the colour jumps.
    for (const auto& direction : std::vector<std::array<double, 2>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        std::vector<double> jumps;
        auto previous = pixelAt(centre[0], centre[1]);
        for (double r = step; r <= zones.back() + 4 * pixel; r += step) {
            const auto colour = pixelAt(centre[0] + direction[0] * r, centre[1] + direction[1] * r);
            const int difference = std::abs(colour[0] - previous[0]) + std::abs(colour[1] - previous[1]) + std::abs(colour[2] - previous[2]);
            // An anti-aliased edge spans a pixel or two: one jump for a run of steep steps.
            if (difference > 40 && (jumps.empty() || r - jumps.back() > 3 * pixel)) jumps.push_back(r);
            previous = colour;
        }
        ASSERT_EQ(jumps.size(), zones.size()) << c.model << ": the printed rings are not the zones";
        for (std::size_t i = 0; i < zones.size(); ++i) EXPECT_NEAR(jumps[i], zones[i], 2 * pixel) << c.model << " ring " << i;
    }
}

std::string RingCaseName(const ::testing::TestParamInfo<RingCase>& info) { return info.param.model; }

INSTANTIATE_TEST_SUITE_P(RingedTargets, PrintedRings,
                         ::testing::Values(RingCase{"target_board", "templates/TargetBoard.json"},
                                           RingCase{"target_duel", "templates/RingTarget.json"},
                                           RingCase{"target_plate", "templates/TargetPlate.json"}),
                         RingCaseName);

}  // namespace
}  // namespace modeltest
