#pragma once

#include <string>

#include "tools/modelgen/Model.h"

namespace modelgen {

// Turns a model into a binary glTF 2.0 file (.glb) through tinygltf's own model and writer. The
// glTF axes are right-handed, the game's left-handed: the file holds every position, normal and
// translation with x negated (a mirror), so glTF's +z, where an asset's front faces, is the game's
// forward and +y up stays up; the mirror also turns the game's front-face winding into glTF's
// counter-clockwise one. A reader mirrors x back. Textures stay PNG files beside the model, named
// by a relative URI, so models share them.
class GltfWriter {
public:
    static std::string Encode(const Model& model);
    static bool Write(const std::string& path, const Model& model);
};

}  // namespace modelgen
