#pragma once

#include <cstdint>
#include <vector>

#include "tools/modelgen/Vec3.h"

namespace modelgen {

// The triangles of one material on one part, in the game's axes. A triangle is turned so that its
// front is the side its vertex normals face, whatever order its corners come in: the shapes need
// not agree on a winding, and the file writer gets one that holds everywhere.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;  // texture coordinates, v down the picture
    };

    // Building
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // Reading
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace modelgen
