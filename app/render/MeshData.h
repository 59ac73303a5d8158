#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

// Triangles in the object's own space: each vertex with its normal and texture point. Front
// faces wind anticlockwise on screen (with the engine's left-handed axes, the cross product of
// a triangle's edges points away from the side it is seen from).
struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle

    std::uint16_t AddVertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv);
    // A triangle turned to face the way its vertices' normals point.
    void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    void AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d);  // a-b-c-d around
};
