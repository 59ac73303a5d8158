#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/core/Math.h"

namespace engine {

class ContentLibrary;

// A model from content (a glTF 2.0 file, content/models/NAME.glb or NAME.gltf with its buffers),
// in the game's axes: meshes, materials and the node tree. The engine holds the data; the front
// end uploads and draws it. Read once per library, when a scene or template that names it is built.
class Model {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };
    enum class AlphaMode { Opaque, Mask, Blend };
    // glTF's metallic-roughness material: the base colour is linear, its texture sRGB.
    struct Material {
        std::string name;
        Color baseColor{1, 1, 1, 1};
        int baseColorTexture = -1;  // into textures(); -1 for none
        float metallic = 1;
        float roughness = 1;
        AlphaMode alphaMode = AlphaMode::Opaque;
        float alphaCutoff = 0.5f;
        bool doubleSided = false;
    };
    // Triangles of one material; front faces as the game's meshes wind them.
    struct Primitive {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        int material = -1;  // -1: glTF's default material
    };
    // A PNG picture: a file of content, shared by the models that name it, or one held inside the
    // model's own file. `key` names it either way ("models/wood.png", "models/crate.glb#image0").
    struct Texture {
        std::string key;
        std::string embeddedPng;  // the file's bytes when the model holds it; empty for a content file
        int width = 0;
        int height = 0;
    };
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        int mesh = -1;
    };

    // The library's one copy of the model at `path` ("models/rifle_m24.glb"); none, and `error`
    // names the file and what is wrong, when it is missing, too large or not a model the game reads.
    static Model* Find(const std::string& path, ContentLibrary& library, std::string& error);
    // A model from the bytes of a file at that content path; its buffers and textures are read
    // beside it through `readFile` (the content folder's bounded reader in the game).
    using FileReader = std::optional<std::string> (*)(const std::string& path, std::string& error);
    static std::unique_ptr<Model> Parse(const std::string& path, const std::string& bytes, FileReader readFile,
                                        std::string& error);

    // What it holds
    const std::string& name() const { return path_; }  // its content path
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<int>& roots() const { return roots_; }
    const std::vector<std::vector<Primitive>>& meshes() const { return meshes_; }
    const std::vector<Material>& materials() const { return materials_; }
    const std::vector<Texture>& textures() const { return textures_; }
    // The material of a primitive: glTF's default for -1.
    const Material& MaterialOf(const Primitive& primitive) const;
    // A node by its path of names from below the root ("Body/Arms"; a model of several roots
    // starts at a root's name); -1 when there is none.
    int NodeAt(std::string_view path) const;
    std::size_t TriangleCount() const;

    // What a model may hold at most, so that a runaway file is refused, not drawn
    static constexpr std::size_t kMaxNodes = 4096;
    static constexpr std::size_t kMaxNodeDepth = 64;
    static constexpr std::size_t kMaxVertices = std::size_t{1} << 20;
    static constexpr std::size_t kMaxTriangles = std::size_t{1} << 20;
    static constexpr int kMaxTextureSide = 4096;

private:
    friend class GltfModelReader;
    explicit Model(std::string path) : path_(std::move(path)) {}

    std::string path_;
    std::vector<Node> nodes_;
    std::vector<int> roots_;
    std::vector<std::vector<Primitive>> meshes_;
    std::vector<Material> materials_;
    std::vector<Texture> textures_;
};

}  // namespace engine
