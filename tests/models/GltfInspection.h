#pragma once

#include <tiny_gltf.h>

#include <functional>
#include <string>

#include "models/GameBox.h"

namespace modeltest {

// One glTF file read through tinygltf (.glb or .gltf, its images decoded), with the questions the
// tests ask of it. Places come back in the game's axes: the file's x mirrored.
class GltfInspection {
public:
    explicit GltfInspection(const std::string& path);

    // Loading
    bool loaded() const { return loaded_; }
    const std::string& errors() const { return errors_; }
    const std::string& warnings() const { return warnings_; }
    const tinygltf::Model& gltf() const { return gltf_; }

    // Nodes (placed by translations only, as the generated models are)
    int NodeNamed(const std::string& name) const;  // -1 when none
    int ParentOf(int node) const;                  // -1 for a root
    Point3 PivotInGame(int node) const;
    GameBox BoundsInGame() const;
    GameBox BoundsOfNodeInGame(int node) const;

    // Geometry
    std::size_t TriangleCount() const;
    // Every triangle of every primitive, corners in the file's own axes, with its corners' normals summed.
    void ForEachTriangle(const std::function<void(const Point3 (&corners)[3], const Point3& normals, int material)>& visit) const;

private:
    Point3 Translation(int node) const;
    std::vector<Point3> Floats3(int accessor) const;
    std::vector<std::uint32_t> Indices(int accessor) const;

    tinygltf::Model gltf_;
    bool loaded_ = false;
    std::string errors_;
    std::string warnings_;
};

}  // namespace modeltest
