/*
 * Loads one glTF file in the constructor and answers all later questions from that model in
 * memory. Questions about places take a node's index, sum translations up its parent chain and set
 * the mesh's stored bounds on that sum. Questions about triangles decode vertices and indices
 * straight from the buffers. A failed load throws nothing here, so callers check loaded() before
 * they ask for more.
 */
#include "models/GltfInspection.h"

#include <cstring>

namespace modeltest {

GltfInspection::GltfInspection(const std::string& path) {
    tinygltf::TinyGLTF reader;
    // The length test comes first because size() - 4 would wrap round on a shorter path and make
    // compare throw. The match is case-sensitive.
    const bool binary = path.size() > 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    loaded_ = binary ? reader.LoadBinaryFromFile(&gltf_, &errors_, &warnings_, path)
                     : reader.LoadASCIIFromFile(&gltf_, &errors_, &warnings_, path);
}

int GltfInspection::NodeNamed(const std::string& name) const {
    for (std::size_t i = 0; i < gltf_.nodes.size(); ++i)
        if (gltf_.nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

int GltfInspection::ParentOf(int node) const {
    for (std::size_t i = 0; i < gltf_.nodes.size(); ++i)
        for (const int child : gltf_.nodes[i].children)
            if (child == node) return static_cast<int>(i);
    return -1;
}

Point3 GltfInspection::Translation(int node) const {
    // The list is empty when the file gives no translation, which means no offset.
    const auto& t = gltf_.nodes[static_cast<std::size_t>(node)].translation;
    return t.size() == 3 ? Point3{t[0], t[1], t[2]} : Point3{0, 0, 0};
}

Point3 GltfInspection::PivotInGame(int node) const {
    Point3 pivot{0, 0, 0};
    // Climbs from the node to its root, where ParentOf returns -1 and ends the loop.
    for (int at = node; at >= 0; at = ParentOf(at)) {
        const Point3 t = Translation(at);
        for (int i = 0; i < 3; ++i) pivot[i] += t[i];
    }
    // Mirrored once, after the sum: file offsets of 0.2 and 0.3 give -0.5, the same as mirroring
    // each.
    pivot[0] = -pivot[0];
    return pivot;
}

GameBox GltfInspection::BoundsOfNodeInGame(int node) const {
    GameBox box;
    const auto& n = gltf_.nodes[static_cast<std::size_t>(node)];
    // A node without a mesh gives an Empty box, which AddBox skips, so a grouping node does not
    // stretch the model's bounds to its pivot.
    if (n.mesh < 0) return box;
    const Point3 pivot = PivotInGame(node);
    for (const auto& primitive : gltf_.meshes[static_cast<std::size_t>(n.mesh)].primitives) {
        const auto& accessor = gltf_.accessors[static_cast<std::size_t>(primitive.attributes.at("POSITION"))];
        // The file's bounds, mirrored back: its max x is the game's min.
        box.Add(Point3{pivot[0] - accessor.maxValues[0], pivot[1] + accessor.minValues[1], pivot[2] + accessor.minValues[2]});
        // With a pivot at x = 1 and file x from -0.2 to 0.5, the box runs from 0.5 to 1.2.
        box.Add(Point3{pivot[0] - accessor.minValues[0], pivot[1] + accessor.maxValues[1], pivot[2] + accessor.maxValues[2]});
    }
    return box;
}

GameBox GltfInspection::BoundsInGame() const {
    GameBox box;
    for (std::size_t i = 0; i < gltf_.nodes.size(); ++i) box.AddBox(BoundsOfNodeInGame(static_cast<int>(i)));
    return box;
}

// Works from index counts, so primitives must be indexed triangle lists: 36 indices make 12
// triangles.
std::size_t GltfInspection::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& mesh : gltf_.meshes)
        for (const auto& primitive : mesh.primitives) count += gltf_.accessors[static_cast<std::size_t>(primitive.indices)].count / 3;
    return count;
}

std::vector<Point3> GltfInspection::Floats3(int index) const {
    const auto& accessor = gltf_.accessors[static_cast<std::size_t>(index)];
    const auto& view = gltf_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const unsigned char* data = gltf_.buffers[static_cast<std::size_t>(view.buffer)].data.data() + view.byteOffset + accessor.byteOffset;
    // A stride of 0 means tightly packed, 12 bytes a vertex; interleaved data brings its own.
    const std::size_t stride = view.byteStride ? view.byteStride : 3 * sizeof(float);
    std::vector<Point3> out;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        float v[3];
        // Copied, not cast, so the bytes need no float alignment.
        std::memcpy(v, data + i * stride, sizeof v);
        out.push_back({v[0], v[1], v[2]});
    }
    return out;
}

std::vector<std::uint32_t> GltfInspection::Indices(int index) const {
    const auto& accessor = gltf_.accessors[static_cast<std::size_t>(index)];
    const auto& view = gltf_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const unsigned char* data = gltf_.buffers[static_cast<std::size_t>(view.buffer)].data.data() + view.byteOffset + accessor.byteOffset;
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        // Narrower index types are widened, so callers see 32 bits whichever the file uses.
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
            out.push_back(data[i]);
        } else if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            std::uint16_t v;
            std::memcpy(&v, data + i * 2, 2);
            out.push_back(v);
        } else {
            std::uint32_t v;
            std::memcpy(&v, data + i * 4, 4);
            out.push_back(v);
        }
    }
    return out;
}

void GltfInspection::ForEachTriangle(const std::function<void(const Point3 (&)[3], const Point3&, int)>& visit) const {
    for (const auto& mesh : gltf_.meshes)
        for (const auto& primitive : mesh.primitives) {
            const auto positions = Floats3(primitive.attributes.at("POSITION"));
            const auto normals = Floats3(primitive.attributes.at("NORMAL"));
            const auto indices = Indices(primitive.indices);
            // The bound leaves out an incomplete triangle at the end.
            for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
                const Point3 corners[3] = {positions[indices[t]], positions[indices[t + 1]], positions[indices[t + 2]]};
                // Left unnormalised: callers need only its direction.
                Point3 sum{0, 0, 0};
                for (int c = 0; c < 3; ++c)
                    for (int i = 0; i < 3; ++i) sum[i] += normals[indices[t + static_cast<std::size_t>(c)]][i];
                visit(corners, sum, primitive.material);
            }
        }
}

}  // namespace modeltest
