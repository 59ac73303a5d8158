#pragma once

#include <optional>
#include <string_view>

#include "app/render/MeshData.h"

// The shapes a MeshRenderer names, each one unit across, centred on its object:
//   "Cube"     1 x 1 x 1
//   "Sphere"   1 across
//   "Quad"     1 x 1 in the x-y plane, seen from -z
//   "Disc"     1 across in the x-y plane, seen from -z
//   "Cylinder" 1 across, 2 high along y, capped
//   "Plane"    10 x 10 in the x-z plane, seen from above
class BuiltInMeshes {
public:
    static std::optional<MeshData> Make(std::string_view name);

    static MeshData Cube();
    static MeshData Sphere();
    static MeshData Quad();
    static MeshData Disc();
    static MeshData Cylinder();
    static MeshData Plane();
};
