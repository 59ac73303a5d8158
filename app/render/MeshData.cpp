/*
 * Builds an indexed triangle mesh: vertices are appended first, and the indices handed back then
 * name them in triangles and quads.
 */
#include "app/render/MeshData.h"

#include <utility>

std::uint16_t MeshData::AddVertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<std::uint16_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const engine::Vector3 pa = vertices[a].position;
    const engine::Vector3 edgeCross = engine::Vector3::Cross(vertices[b].position - pa, vertices[c].position - pa);
    const engine::Vector3 facing = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    // Edges along +x and +y cross to +z; with normals also on +z the dot product is positive, so b
    // and c swap.
    if (engine::Vector3::Dot(edgeCross, facing) > 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}
