/*
 * Turns simple measurements into vertices and triangles appended to the caller's mesh. Points are
 * worked out in right, up, forward coordinates and the frame then puts them in place, so one
 * routine serves a part lying at any angle. Box is built from AddFlatFace, Cylinder and Ellipsoid
 * are profiles handed to Lathe, and the other solids add their own vertices. Faces meeting at a
 * hard edge get separate vertices, because a vertex carries one normal. The mesh may already hold
 * other shapes, so triangle indices are taken from AddVertex or offset from the current vertex
 * count.
 */
#include "tools/modelgen/Shapes.h"

#include <cmath>

#include "tools/modelgen/PolygonTriangulator.h"

namespace modelgen {

namespace {

constexpr float kShapesTwoPi = 6.28318530717959f;

// The vectors u and v are half-extents: corners lie at centre ± u ± v, so the face is twice as
// long as they are. Texture v is zero along the +v edge and grows towards the -v edge.
void AddFlatFace(Mesh& mesh, const Frame& frame, Vec3 centre, Vec3 u, Vec3 v, Vec3 normal, Vec2 uvSize) {
    const Vec3 n = frame.Direction(normal);
    const auto a = mesh.AddVertex(frame.Point(centre - u - v), n, {0, uvSize.y});
    const auto b = mesh.AddVertex(frame.Point(centre + u - v), n, {uvSize.x, uvSize.y});
    const auto c = mesh.AddVertex(frame.Point(centre + u + v), n, {uvSize.x, 0});
    const auto d = mesh.AddVertex(frame.Point(centre - u + v), n, {0, 0});
    mesh.AddQuad(a, b, c, d);
}

// A small integer hash for the stone's lumps: the same numbers on every machine.
float LumpOf(int seed, int ring, int segment) {
    // Unsigned arithmetic wraps by definition, so a large or negative seed still gives a fixed
    // result. Multiplication binds before the xor, so the three inputs are spread apart first and
    // then combined.
    std::uint32_t h = static_cast<std::uint32_t>(seed) * 73856093u ^ static_cast<std::uint32_t>(ring) * 19349663u ^
                      static_cast<std::uint32_t>(segment) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits are spread over -1 to 1: 0 gives -1 and 65535 gives 1.
    return static_cast<float>(h & 0xffffu) / 65535.0f * 2 - 1;
}

}  // namespace

void Shapes::Box(Mesh& mesh, const Frame& frame, Vec3 size, float uvPerMetre, bool withFront) {
    // These half-extents serve both as a face's offset from the centre and as its reach in its own
    // plane, which is why neighbouring faces meet exactly at the edges.
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0}, z{0, 0, size.z / 2};
    const float s = uvPerMetre;
    // The uv size follows the two axes a face lies in: a box of {1, 0.6, 0.6} at uvPerMetre 1
    // takes 0.6 by 0.6 of texture here and 1 by 0.6 on its front.
    AddFlatFace(mesh, frame, x, z, y, {1, 0, 0}, {size.z * s, size.y * s});
    AddFlatFace(mesh, frame, -x, z, y, {-1, 0, 0}, {size.z * s, size.y * s});
    AddFlatFace(mesh, frame, y, x, z, {0, 1, 0}, {size.x * s, size.z * s});
    AddFlatFace(mesh, frame, -y, x, z, {0, -1, 0}, {size.x * s, size.z * s});
    AddFlatFace(mesh, frame, z, x, y, {0, 0, 1}, {size.x * s, size.y * s});
    if (withFront) AddFlatFace(mesh, frame, -z, x, y, {0, 0, -1}, {size.x * s, size.y * s});
}

void Shapes::Lathe(Mesh& mesh, const Frame& frame, const std::vector<Vec2>& profile, LatheStyle style,
                   float uvPerMetre) {
    // A profile of n points makes n - 1 bands. A capped call also reads the first and last point,
    // so the profile must not be empty.
    const int bands = static_cast<int>(profile.size()) - 1;
    // Each band's outward normal in the (radius, height) plane; smooth shading averages neighbours.
    std::vector<Vec2> bandNormals;
    for (int b = 0; b < bands; ++b) {
        const float dr = profile[b + 1].x - profile[b].x, dh = profile[b + 1].y - profile[b].y;
        const float length = std::sqrt(dr * dr + dh * dh);
        // The band's direction turned a quarter: an upright band gives (1, 0), straight out, and a
        // level one running outward gives (0, -1), down. This depends on the profile being listed
        // from the bottom up. Two equal points have no direction, and the fallback avoids dividing
        // by zero.
        bandNormals.push_back(length > 0 ? Vec2{dh / length, -dr / length} : Vec2{1, 0});
    }
    const auto normalAt = [&](int band, int end) {
        if (!style.smooth) return bandNormals[band];
        const int point = band + end;
        const int other = end == 0 ? band - 1 : band + 1;
        // The two ends of the profile have a band on one side only, so they keep that band's
        // normal.
        if (other < 0 || other >= bands || point == 0 || point == bands) return bandNormals[band];
        return Vec2{(bandNormals[band].x + bandNormals[other].x) / 2, (bandNormals[band].y + bandNormals[other].y) / 2};
    };
    const auto around = [&](int segment, float radius, float height, Vec2 radial) {
        const float angle = kShapesTwoPi * static_cast<float>(segment) / static_cast<float>(style.segments);
        const float c = std::cos(angle), s = std::sin(angle);
        const Vec3 position{c * radius * style.squash.x, height, s * radius * style.squash.y};
        // The position is multiplied by the squash but the normal is divided by it, which keeps
        // the normal at right angles to the stretched surface. Neither squash component may
        // therefore be zero.
        const Vec3 normal{c * radial.x / style.squash.x, radial.y, s * radial.x / style.squash.y};
        return std::pair{frame.Point(position), frame.Direction(normal)};
    };
    float travelled = 0;
    for (int b = 0; b < bands; ++b) {
        const Vec2 p0 = profile[b], p1 = profile[b + 1];
        const float length = std::sqrt((p1.x - p0.x) * (p1.x - p0.x) + (p1.y - p0.y) * (p1.y - p0.y));
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices().size());
        // There is one more column than segments: the last stands where the first does but has u =
        // 1 instead of 0, so the closing quad does not run the texture backwards.
        for (int i = 0; i <= style.segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(style.segments);
            const auto [bottom, bottomNormal] = around(i, p0.x, p0.y, normalAt(b, 0));
            const auto [top, topNormal] = around(i, p1.x, p1.y, normalAt(b, 1));
            // u counts the turn from 0 to 1 whatever the radius, while v follows the distance
            // along the profile, carried from band to band by travelled.
            mesh.AddVertex(bottom, bottomNormal, {u, travelled * uvPerMetre});
            mesh.AddVertex(top, topNormal, {u, (travelled + length) * uvPerMetre});
        }
        for (int i = 0; i < style.segments; ++i) {
            const std::uint32_t a = first + 2 * static_cast<std::uint32_t>(i);
            // Vertices alternate bottom, top, so a and a + 1 are one column and a + 2 and a + 3
            // the next; this order goes round the quad's rim.
            mesh.AddQuad(a, a + 2, a + 3, a + 1);
        }
        travelled += length;
    }
    const auto cap = [&](Vec2 point, float facing) {
        // An end that has closed to a point needs no cap.
        if (point.x <= 0) return;
        const Vec3 normal = frame.up * facing;
        // The cap has its own vertices because its normal runs along the axis while the wall's
        // point outward. Its texture is the circle inscribed in the 0 to 1 square, at any radius.
        const auto middle = mesh.AddVertex(frame.Point({0, point.y, 0}), normal, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices().size());
        for (int i = 0; i <= style.segments; ++i) {
            const float angle = kShapesTwoPi * static_cast<float>(i) / static_cast<float>(style.segments);
            const float c = std::cos(angle), s = std::sin(angle);
            mesh.AddVertex(frame.Point({c * point.x * style.squash.x, point.y, s * point.x * style.squash.y}), normal,
                           {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        for (int i = 0; i < style.segments; ++i)
            mesh.AddTriangle(middle, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i) + 1);
    };
    if (!style.capped) return;
    cap(profile.front(), -1);
    cap(profile.back(), 1);
}

void Shapes::Cylinder(Mesh& mesh, const Frame& frame, float radius, float length, int segments, float uvPerMetre) {
    // Flat style concerns the profile only: normals still turn from column to column, so the wall
    // shades round. The capped default stays on and closes both ends.
    Lathe(mesh, frame, {{radius, 0}, {radius, length}}, {segments, false, {1, 1}}, uvPerMetre);
}

void Shapes::Ellipsoid(Mesh& mesh, const Frame& frame, Vec3 radii, int rings, int segments, float uvPerMetre) {
    std::vector<Vec2> profile;
    for (int r = 0; r <= rings; ++r) {
        // Half a turn from the bottom pole to the top gives the bottom-up order Lathe expects. The
        // radius here is that of a unit circle; the squash passed below supplies radii.x and
        // radii.z.
        const float polar = kShapesTwoPi / 2 * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({std::sin(polar), -std::cos(polar) * radii.y});
    }
    // The sine of a rounded pi is not exactly zero, and Lathe caps an end with any positive
    // radius, so both poles are pinned.
    profile.front().x = 0;
    profile.back().x = 0;
    Lathe(mesh, frame, profile, {segments, true, {radii.x, radii.z}}, uvPerMetre);
}

void Shapes::Extrusion(Mesh& mesh, const Frame& frame, const std::vector<Vec2>& outline, float depth, float uvPerMetre) {
    const float half = depth / 2;
    const int count = static_cast<int>(outline.size());
    float travelled = 0;
    for (int i = 0; i < count; ++i) {
        // The remainder joins the last point back to the first, so the caller need not repeat it.
        const Vec2 a = outline[i], b = outline[(i + 1) % count];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // A repeated point makes an edge without direction, which would divide by zero below.
        if (length <= 0) continue;
        // Outward is to one side of the edge; which side depends on the outline's winding.
        Vec3 normal{dy / length, -dx / length, 0};
        const Vec2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        Vec2 centroid{0, 0};
        for (const Vec2 p : outline) centroid = {centroid.x + p.x / static_cast<float>(count), centroid.y + p.y / static_cast<float>(count)};
        // The side facing away from the mean of the corners counts as outward, so the outline may
        // be listed either way round.
        if ((middle.x - centroid.x) * normal.x + (middle.y - centroid.y) * normal.y < 0) normal = -normal;
        const Vec3 n = frame.Direction(normal);
        const float u0 = travelled * uvPerMetre, u1 = (travelled + length) * uvPerMetre;
        const auto p0 = mesh.AddVertex(frame.Point({a.x, a.y, -half}), n, {u0, 0});
        const auto p1 = mesh.AddVertex(frame.Point({b.x, b.y, -half}), n, {u1, 0});
        const auto p2 = mesh.AddVertex(frame.Point({b.x, b.y, half}), n, {u1, depth * uvPerMetre});
        const auto p3 = mesh.AddVertex(frame.Point({a.x, a.y, half}), n, {u0, depth * uvPerMetre});
        mesh.AddQuad(p0, p1, p2, p3);
        travelled += length;
    }
    // One triangulation serves both ends. Its indices count from the outline's first point, hence
    // the offset added for each end's own vertices.
    const auto triangles = PolygonTriangulator::Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 normal = frame.forward * side;
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices().size());
        for (const Vec2 p : outline)
            mesh.AddVertex(frame.Point({p.x, p.y, half * side}), normal, {p.x * uvPerMetre, -p.y * uvPerMetre});
        for (const auto& t : triangles)
            mesh.AddTriangle(first + static_cast<std::uint32_t>(t[0]), first + static_cast<std::uint32_t>(t[1]),
                             first + static_cast<std::uint32_t>(t[2]));
    }
}

void Shapes::Card(Mesh& mesh, const Frame& frame, Vec2 size, Vec2 uvMin, Vec2 uvMax) {
    const Vec3 normal = -frame.forward;
    const float hx = size.x / 2, hy = size.y / 2;
    const auto a = mesh.AddVertex(frame.Point({-hx, -hy, 0}), normal, {uvMin.x, uvMax.y});
    const auto b = mesh.AddVertex(frame.Point({hx, -hy, 0}), normal, {uvMax.x, uvMax.y});
    const auto c = mesh.AddVertex(frame.Point({hx, hy, 0}), normal, {uvMax.x, uvMin.y});
    const auto d = mesh.AddVertex(frame.Point({-hx, hy, 0}), normal, {uvMin.x, uvMin.y});
    mesh.AddQuad(a, b, c, d);
}

void Shapes::Disc(Mesh& mesh, const Frame& frame, float radius, int segments, float uvSpan) {
    const Vec3 normal = -frame.forward;
    const auto middle = mesh.AddVertex(frame.origin, normal, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = kShapesTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float x = std::cos(angle) * radius, y = std::sin(angle) * radius;
        // The span is a width in metres: a disc of radius 0.52 with a span of 1.04 reaches u = 0.5
        // + 0.52 / 1.04 = 1 at its edge.
        mesh.AddVertex(frame.Point({x, y, 0}), normal, {0.5f + x / uvSpan, 0.5f - y / uvSpan});
    }
    for (int i = 0; i < segments; ++i)
        mesh.AddTriangle(middle, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i) + 1);
}

void Shapes::Rock(Mesh& mesh, const Frame& frame, Vec3 radii, float roughness, int seed, float uvPerMetre) {
    constexpr int kRings = 6, kSegments = 9;
    // The surface's points, pushed out or in; the poles and the seam share theirs.
    std::vector<Vec3> points;
    for (int r = 0; r <= kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const float polar = kShapesTwoPi / 2 * static_cast<float>(r) / kRings;
            const float azimuth = kShapesTwoPi * (static_cast<float>(s) + 0.5f * static_cast<float>(r % 2)) / kSegments;
            // A pole's nine points fall together, so they must share one lump; different pushes
            // would string them out along the axis.
            const int lumpSegment = (r == 0 || r == kRings) ? 0 : s;
            const float push = 1 + roughness * LumpOf(seed, r, lumpSegment);
            points.push_back({std::sin(polar) * std::cos(azimuth) * radii.x * push, -std::cos(polar) * radii.y * push,
                              std::sin(polar) * std::sin(azimuth) * radii.z * push});
        }
    // Segment 9 reads segment 0 again, so the seam closes on the very same points without a crack.
    const auto at = [&](int r, int s) { return points[static_cast<std::size_t>(r * kSegments + (s % kSegments))]; };
    // Each facet flat-shaded: the cut-stone look, and a normal that is exactly the facet's.
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        Vec3 normal = Vec3::Normalised(Vec3::Cross(b - a, c - a));
        // The sum a + b + c points from the origin towards the facet's centre, so a normal against
        // it faces inward and is turned round. This relies on the stone surrounding its own
        // origin.
        if (Vec3::Dot(normal, a + b + c) < 0) normal = -normal;
        const Vec3 n = frame.Direction(normal);
        const auto uvOf = [&](Vec3 p) { return Vec2{(p.x + p.z) * uvPerMetre, -p.y * uvPerMetre}; };
        // The corners added in order, not in whatever order a call's arguments are evaluated.
        const auto first = mesh.AddVertex(frame.Point(a), n, uvOf(a));
        const auto second = mesh.AddVertex(frame.Point(b), n, uvOf(b));
        const auto third = mesh.AddVertex(frame.Point(c), n, uvOf(c));
        mesh.AddTriangle(first, second, third);
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Odd rings sit half a step round, so the facets are triangles of a staggered lattice.
            const int shift = r % 2;
            // A strip between two rings has two facets a segment, one based on the lower ring and
            // one on the upper. A facet based on a pole would have no width and is skipped, which
            // leaves 9 * (1 + 4 * 2 + 1) = 90 triangles.
            if (r > 0) facet(at(r, s), at(r, s + 1), at(r + 1, s + shift));
            if (r < kRings - 1) facet(at(r + 1, s + shift), at(r + 1, s + shift + 1), at(r, s + 1));
        }
}

}  // namespace modelgen
