/*
 * Turns an outline into triples of indices into its points, by cutting off one corner at a time
 * until three are left. Triangulate first reads the winding from the signed area, then looks for a
 * convex corner whose triangle holds no other remaining point. An outline of n points, three or
 * more, gives n - 2 triangles; fewer points give none.
 */
#include "tools/modelgen/PolygonTriangulator.h"

namespace modelgen {

namespace {

float OutlineCornerCross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A point on an edge has a zero cross and counts as inside, whichever way the triangle winds.
bool OutlinePointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = OutlineCornerCross(a, b, p), d2 = OutlineCornerCross(b, c, p), d3 = OutlineCornerCross(c, a, p);
    const bool anyNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool anyPositive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(anyNegative && anyPositive);
}

float OutlineSignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        area += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
    return area / 2;
}

}  // namespace

std::vector<std::array<int, 3>> PolygonTriangulator::Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) left.push_back(i);
    // Ears are convex corners in the outline's own turning sense.
    const float turning = OutlineSignedArea(outline) >= 0 ? 1.0f : -1.0f;
    while (left.size() > 3) {
        const int count = static_cast<int>(left.size());
        bool clipped = false;
        for (int i = 0; i < count && !clipped; ++i) {
            const int ia = left[(i + count - 1) % count], ib = left[i], ic = left[(i + 1) % count];
            const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            // Multiplying by the turning makes a convex corner positive in both windings; a reflex
            // corner, or a straight one whose cross is 0, is passed over.
            if (OutlineCornerCross(a, b, c) * turning <= 0) continue;
            bool empty = true;
            for (const int other : left)
                if (other != ia && other != ib && other != ic && OutlinePointInTriangle(outline[other], a, b, c)) empty = false;
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            left.erase(left.begin() + i);
            clipped = true;
        }
        // An outline that crosses itself has no ear left: fan out what remains rather than loop.
        if (!clipped) {
            for (int i = 1; i + 1 < count; ++i) triangles.push_back({left[0], left[i], left[i + 1]});
            return triangles;
        }
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

}  // namespace modelgen
