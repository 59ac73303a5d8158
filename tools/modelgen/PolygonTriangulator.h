#pragma once

#include <array>
#include <vector>

#include "tools/modelgen/Vec3.h"

namespace modelgen {

// Cuts a simple polygon (convex or not, either winding, no holes) into triangles by clipping ears,
// so a stock's or a leaf's outline can be capped.
class PolygonTriangulator {
public:
    static std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);
};

}  // namespace modelgen
