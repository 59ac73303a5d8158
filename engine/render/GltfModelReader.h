#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Model.h"

namespace tinygltf {
class Model;
}

namespace engine {

// Turns a glTF 2.0 file, as tinygltf parses it, into the game's model: x mirrored back into the
// game's left-handed axes, every index and byte range checked against what it points into, and
// what the game does not draw (skins, morph targets, points and lines, required extensions)
// refused with the reason rather than drawn wrong.
class GltfModelReader {
public:
    static std::unique_ptr<Model> Read(const std::string& path, const std::string& bytes, Model::FileReader readFile,
                                       std::string& error);

private:
    GltfModelReader(const tinygltf::Model& gltf, std::vector<Model::Texture> images, Model& model)
        : gltf_(gltf), images_(std::move(images)), model_(model) {}

    // Each fills its part of the model; the fault, naming the glTF element, or empty.
    std::string ReadAll();
    std::string ReadTextures();
    std::string ReadMaterials();
    std::string ReadMeshes();
    std::string ReadNodes();
    std::string ReadRoots();

    const tinygltf::Model& gltf_;
    std::vector<Model::Texture> images_;  // by glTF image, as the file's loading found them
    Model& model_;
};

}  // namespace engine
