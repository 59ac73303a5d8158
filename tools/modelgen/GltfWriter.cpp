/*
 * Turns a model into the bytes of a binary glTF 2.0 file and writes them to disk. Encode converts
 * the materials first, then walks the nodes, packing each part's vertices and indices into one
 * shared buffer that views and accessors describe. Materials and nodes keep the model's order, so
 * its indices stay valid in the output. The x axis is mirrored on the way out, in vertices and
 * node translations alike, and colours go from sRGB to linear.
 */
#include "tools/modelgen/GltfWriter.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace modelgen {

namespace {

// Appends raw bytes to the one buffer, 4-byte aligned as accessors of floats need, and makes the
// buffer view and accessor that read them back.
class GltfBufferPacker {
public:
    // Adds the one buffer that View appends to, so a packer must exist before anything is packed,
    // and one serves a whole file.
    explicit GltfBufferPacker(tinygltf::Model& gltf) : gltf_(gltf) { gltf_.buffers.emplace_back(); }

    // `components` is 3 or 2; nine floats at 3 make an accessor of count 3.
    int Floats(const std::vector<float>& values, int components, int target, bool withBounds) {
        const int view = View(values.data(), values.size() * sizeof(float), target);
        tinygltf::Accessor accessor;
        accessor.bufferView = view;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.count = values.size() / static_cast<std::size_t>(components);
        accessor.type = components == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC2;
        if (withBounds) {
            // POSITION must carry its bounds.
            accessor.minValues.assign(static_cast<std::size_t>(components), std::numeric_limits<double>::max());
            accessor.maxValues.assign(static_cast<std::size_t>(components), std::numeric_limits<double>::lowest());
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Values are interleaved, so the index cycles through the axes: i = 4 with three
                // components is the y of the second vertex.
                const std::size_t c = i % static_cast<std::size_t>(components);
                accessor.minValues[c] = std::min(accessor.minValues[c], static_cast<double>(values[i]));
                accessor.maxValues[c] = std::max(accessor.maxValues[c], static_cast<double>(values[i]));
            }
        }
        gltf_.accessors.push_back(accessor);
        return static_cast<int>(gltf_.accessors.size() - 1);
    }

    // Up to 65535 vertices the highest index is 65534, which fits in 16 bits and leaves 65535
    // unused, as glTF demands of its index type. Larger meshes take 32 bits.
    int Indices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
        tinygltf::Accessor accessor;
        if (vertexCount <= 0xffff) {
            std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
            accessor.bufferView = View(narrow.data(), narrow.size() * sizeof(std::uint16_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        } else {
            accessor.bufferView = View(indices.data(), indices.size() * sizeof(std::uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        }
        accessor.count = indices.size();
        accessor.type = TINYGLTF_TYPE_SCALAR;
        gltf_.accessors.push_back(accessor);
        return static_cast<int>(gltf_.accessors.size() - 1);
    }

private:
    int View(const void* data, std::size_t bytes, int target) {
        auto& buffer = gltf_.buffers.front().data;
        // Pads before the offset is read, so the view starts on a multiple of four: after 18 bytes
        // of indices the next view begins at 20. The padding belongs to no view's length.
        buffer.resize((buffer.size() + 3) / 4 * 4, 0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* begin = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), begin, begin + bytes);
        gltf_.bufferViews.push_back(view);
        return static_cast<int>(gltf_.bufferViews.size() - 1);
    }

    tinygltf::Model& gltf_;
};

double LinearFromSrgb(float channel) {
    const double c = channel;
    // The sRGB curve is a straight line near black and a power above it: 0.5 becomes about 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Rounded to six places: the file reads cleanly, and the bytes do not hang on the last bit of pow.
// A mirrored zero is written as a plain one.
double TidyGltfNumber(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    return rounded == 0 ? 0.0 : rounded;
}

// Materials naming the same texture share one entry through the `textures` map. The first use adds
// an image and a texture, and the single sampler if there is none yet, which is why the sampler
// index is 0.
int GltfTextureOf(tinygltf::Model& gltf, std::map<std::string, int>& textures, const std::string& name) {
    const auto found = textures.find(name);
    if (found != textures.end()) return found->second;
    if (gltf.samplers.empty()) {
        tinygltf::Sampler sampler;
        sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
        sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR;
        gltf.samplers.push_back(sampler);
    }
    tinygltf::Image image;
    image.name = name;
    image.uri = name + ".png";
    gltf.images.push_back(image);
    tinygltf::Texture texture;
    texture.name = name;
    texture.sampler = 0;
    texture.source = static_cast<int>(gltf.images.size() - 1);
    gltf.textures.push_back(texture);
    const int index = static_cast<int>(gltf.textures.size() - 1);
    textures.emplace(name, index);
    return index;
}

tinygltf::Material GltfMaterialOf(tinygltf::Model& gltf, std::map<std::string, int>& textures, const Material& material) {
    tinygltf::Material out;
    out.name = material.name;
    auto& pbr = out.pbrMetallicRoughness;
    // glTF wants linear colour factors; alpha is no colour and is only rounded.
    pbr.baseColorFactor = {TidyGltfNumber(LinearFromSrgb(material.colour[0])), TidyGltfNumber(LinearFromSrgb(material.colour[1])),
                           TidyGltfNumber(LinearFromSrgb(material.colour[2])), TidyGltfNumber(material.colour[3])};
    pbr.metallicFactor = TidyGltfNumber(material.metallic);
    pbr.roughnessFactor = TidyGltfNumber(material.roughness);
    if (!material.texture.empty()) pbr.baseColorTexture.index = GltfTextureOf(gltf, textures, material.texture);
    if (material.cutOut) {
        // Texels with alpha under the cutoff are dropped, the rest drawn solid, and both faces
        // show.
        out.alphaMode = "MASK";
        out.alphaCutoff = 0.5;
        out.doubleSided = true;
    }
    return out;
}

tinygltf::Primitive GltfPrimitiveOf(GltfBufferPacker& packer, const Model::Part& part) {
    std::vector<float> positions, normals, uvs;
    for (const Mesh::Vertex& v : part.mesh.vertices()) {
        // {1, 2, 3} goes out as {-1, 2, 3}. Normals take the same mirror to stay square to their
        // surface. The indices are left alone, though mirroring reverses the way a triangle winds
        // about its normal.
        positions.insert(positions.end(), {-v.position.x, v.position.y, v.position.z});
        normals.insert(normals.end(), {-v.normal.x, v.normal.y, v.normal.z});
        uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = part.material;
    primitive.attributes["POSITION"] = packer.Floats(positions, 3, TINYGLTF_TARGET_ARRAY_BUFFER, true);
    primitive.attributes["NORMAL"] = packer.Floats(normals, 3, TINYGLTF_TARGET_ARRAY_BUFFER, false);
    primitive.attributes["TEXCOORD_0"] = packer.Floats(uvs, 2, TINYGLTF_TARGET_ARRAY_BUFFER, false);
    primitive.indices = packer.Indices(part.mesh.indices(), part.mesh.vertices().size());
    return primitive;
}

}  // namespace

std::string GltfWriter::Encode(const Model& model) {
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "modelgen";
    std::map<std::string, int> textures;
    // Parts refer to materials by index, so this loop must neither skip nor reorder any.
    for (const Material& material : model.materials()) gltf.materials.push_back(GltfMaterialOf(gltf, textures, material));

    GltfBufferPacker packer(gltf);
    const auto& nodes = model.nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Model::Node& node = nodes[i];
        tinygltf::Node out;
        out.name = node.name;
        const Vec3 t = node.translation;
        // A missing translation means zero in glTF, so nodes at their parent's origin omit it.
        if (t.x != 0 || t.y != 0 || t.z != 0) out.translation = {TidyGltfNumber(-t.x), TidyGltfNumber(t.y), TidyGltfNumber(t.z)};
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const Model::Part& part : node.parts)
            if (part.mesh.TriangleCount() > 0) mesh.primitives.push_back(GltfPrimitiveOf(packer, part));
        // A node without triangles (a muzzle point, a group) has no mesh: glTF wants one primitive at least.
        if (!mesh.primitives.empty()) {
            gltf.meshes.push_back(mesh);
            out.mesh = static_cast<int>(gltf.meshes.size() - 1);
        }
        // The model stores a parent on each node, glTF a list of children: if node 2 has parent 0,
        // node 0 lists 2.
        for (std::size_t c = 0; c < nodes.size(); ++c)
            if (nodes[c].parent == static_cast<int>(i)) out.children.push_back(static_cast<int>(c));
        gltf.nodes.push_back(out);
    }
    // The last indices may end off a four-byte boundary, where a binary glTF chunk has to end.
    gltf.buffers.front().data.resize((gltf.buffers.front().data.size() + 3) / 4 * 4, 0);

    tinygltf::Scene scene;
    scene.name = model.fileName();
    // Node 0 is the scene's only root, so a node belongs to the scene only by descending from it.
    scene.nodes = {0};
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;

    tinygltf::TinyGLTF writer;
    // The images are files of their own already: nothing to encode or embed.
    writer.SetImageWriter(nullptr, nullptr);
    std::ostringstream bytes;
    // The flags ask for no pretty printing and for the binary container, which holds the buffer
    // along with the JSON.
    writer.WriteGltfSceneToStream(&gltf, bytes, false, true);
    return bytes.str();
}

// Encoding comes before the file is opened, since opening empties what was there. If the path
// cannot be opened, the write does nothing and the result is false.
bool GltfWriter::Write(const std::string& path, const Model& model) {
    const std::string bytes = Encode(model);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace modelgen
