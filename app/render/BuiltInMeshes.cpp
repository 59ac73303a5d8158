/*
 * Builds simple solids and flat shapes as vertices and indices, picked by name through Make. Flat
 * parts come from AddFace and AddRoundFace, which append to the mesh they are given, so that a
 * shape can be put together from several pieces; the sphere and the cylinder's wall are laid out
 * as grids of shared vertices. Each shape is built anew on request and nothing is kept.
 */
#include "app/render/BuiltInMeshes.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kRoundSegments = 32;
constexpr int kSphereRings = 16;

// One flat face: `normal` out of it, `u` and `v` spanning half of it each way from its centre.
void AddFace(MeshData& mesh, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
    // The face brings four vertices of its own, so its normal is not shared with neighbours and a
    // cube's edges stay sharp.
    const auto a = mesh.AddVertex(centre - u - v, normal, {0, 0});
    const auto b = mesh.AddVertex(centre + u - v, normal, {1, 0});
    const auto c = mesh.AddVertex(centre + u + v, normal, {1, 1});
    const auto d = mesh.AddVertex(centre - u + v, normal, {0, 1});
    mesh.AddQuad(a, b, c, d);
}

// A flat round face in the plane of `right` and `up` (unit vectors) around `centre`.
void AddRoundFace(MeshData& mesh, Vector3 centre, Vector3 right, Vector3 up, Vector3 normal, float radius) {
    const auto middle = mesh.AddVertex(centre, normal, {0.5f, 0.5f});
    // Indices count from the start of the mesh, not of this face. On a cylinder the wall's
    // vertices come before, so the rim's start has to be read here.
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    // One more vertex than segments: the last lies on the first, so the final triangle can use i +
    // 1 without wrapping round.
    for (int i = 0; i <= kRoundSegments; ++i) {
        const float angle = 2 * engine::kPi * static_cast<float>(i) / kRoundSegments;
        const float c = std::cos(angle), s = std::sin(angle);
        mesh.AddVertex(centre + right * (c * radius) + up * (s * radius), normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int i = 0; i < kRoundSegments; ++i)
        mesh.AddTriangle(middle, static_cast<std::uint16_t>(first + i), static_cast<std::uint16_t>(first + i + 1));
}

}  // namespace

// The match is exact, case included; an unknown name gives an empty result.
std::optional<MeshData> BuiltInMeshes::Make(std::string_view name) {
    if (name == "Cube") return Cube();
    if (name == "Sphere") return Sphere();
    if (name == "Quad") return Quad();
    if (name == "Disc") return Disc();
    if (name == "Cylinder") return Cylinder();
    if (name == "Plane") return Plane();
    return std::nullopt;
}

MeshData BuiltInMeshes::Cube() {
    MeshData mesh;
    const Vector3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    AddFace(mesh, x, z, y, {1, 0, 0});
    AddFace(mesh, -x, z, y, {-1, 0, 0});
    AddFace(mesh, y, x, z, {0, 1, 0});
    AddFace(mesh, -y, x, z, {0, -1, 0});
    AddFace(mesh, z, x, y, {0, 0, 1});
    AddFace(mesh, -z, x, y, {0, 0, -1});
    return mesh;
}

MeshData BuiltInMeshes::Sphere() {
    MeshData mesh;
    // A ring has 33 vertices because its seam appears twice, with u 0 and with u 1; a single
    // shared vertex would squeeze the texture backwards into the last segment.
    const int columns = kRoundSegments + 1;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float polar = engine::kPi * static_cast<float>(ring) / kSphereRings;
        for (int i = 0; i <= kRoundSegments; ++i) {
            const float azimuth = 2 * engine::kPi * static_cast<float>(i) / kRoundSegments;
            const Vector3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            mesh.AddVertex(normal * 0.5f, normal,
                           {static_cast<float>(i) / kRoundSegments, 1 - static_cast<float>(ring) / kSphereRings});
        }
    }
    for (int ring = 0; ring < kSphereRings; ++ring)
        for (int i = 0; i < kRoundSegments; ++i) {
            // For ring 1 and i 2 the corners are 35, 36, 69 and 68. The 17 rings of 33 make 561
            // vertices, and higher segment counts must still fit the 16-bit indices.
            const auto a = static_cast<std::uint16_t>(ring * columns + i);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + columns + 1);
            const auto d = static_cast<std::uint16_t>(a + columns);
            // The poles' rows collapse to a point: keep only the triangle with area there.
            if (ring != 0) mesh.AddTriangle(a, b, c);
            if (ring != kSphereRings - 1) mesh.AddTriangle(a, c, d);
        }
    return mesh;
}

MeshData BuiltInMeshes::Quad() {
    MeshData mesh;
    AddFace(mesh, Vector3::Zero(), {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

MeshData BuiltInMeshes::Disc() {
    MeshData mesh;
    AddRoundFace(mesh, Vector3::Zero(), Vector3::Right(), Vector3::Up(), {0, 0, -1}, 0.5f);
    return mesh;
}

MeshData BuiltInMeshes::Cylinder() {
    MeshData mesh;
    for (int i = 0; i <= kRoundSegments; ++i) {
        const float angle = 2 * engine::kPi * static_cast<float>(i) / kRoundSegments;
        const Vector3 normal{std::cos(angle), 0, std::sin(angle)};
        const float u = static_cast<float>(i) / kRoundSegments;
        mesh.AddVertex(normal * 0.5f + Vector3{0, -1, 0}, normal, {u, 0});
        mesh.AddVertex(normal * 0.5f + Vector3{0, 1, 0}, normal, {u, 1});
    }
    for (int i = 0; i < kRoundSegments; ++i) {
        // The wall's vertices alternate bottom and top, so column i starts at 2 * i: for i 3 the
        // quad is 6, 8, 9, 7.
        const auto bottom = static_cast<std::uint16_t>(2 * i);
        mesh.AddQuad(bottom, static_cast<std::uint16_t>(bottom + 2), static_cast<std::uint16_t>(bottom + 3),
                     static_cast<std::uint16_t>(bottom + 1));
    }
    // The caps get rim vertices of their own, since their normals point along y while the wall's
    // point outward.
    AddRoundFace(mesh, {0, 1, 0}, Vector3::Right(), Vector3::Forward(), {0, 1, 0}, 0.5f);
    AddRoundFace(mesh, {0, -1, 0}, Vector3::Right(), Vector3::Forward(), {0, -1, 0}, 0.5f);
    return mesh;
}

MeshData BuiltInMeshes::Plane() {
    MeshData mesh;
    // Half spans of 5 give a square of 10 by 10 with its normal up.
    AddFace(mesh, Vector3::Zero(), {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    return mesh;
}
