#include "tools/modelgen/Mesh.h"

#include <utility>

namespace modelgen {

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices_.push_back({position, Vec3::Normalised(normal), uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = vertices_[a].position;
    const Vec3 edgeCross = Vec3::Cross(vertices_[b].position - pa, vertices_[c].position - pa);
    // A sliver with no area (a cone's tip, a seam of zero width) draws nothing: leave it out.
    if (Vec3::Dot(edgeCross, edgeCross) < 1e-14f) return;
    const Vec3 facing = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    // The game's renderer and its left-handed axes take a front face's edge cross against its
    // normal; the file writer's mirror of x turns that into glTF's counter-clockwise front.
    if (Vec3::Dot(edgeCross, facing) > 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace modelgen
