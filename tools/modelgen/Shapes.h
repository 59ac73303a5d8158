#pragma once

#include <vector>

#include "tools/modelgen/Frame.h"
#include "tools/modelgen/Mesh.h"

namespace modelgen {

// The few solids every model is made of, each added to a mesh in a frame. Texture coordinates run
// in metres times `uvPerMetre`, so a tiling texture keeps one scale across parts of any size.
class Shapes {
public:
    // A box of `size` centred on the frame's origin; `withFront` false leaves its -forward face
    // open, for a face of another material to close it.
    static void Box(Mesh& mesh, const Frame& frame, Vec3 size, float uvPerMetre, bool withFront = true);

    // A solid of revolution about the frame's up axis: `profile` lists (radius, height) from the
    // bottom up; an end with a radius is capped. `squash` scales the radius along right and forward
    // (an oval leg). Smooth shading runs round the profile's bends; otherwise each band is flat.
    struct LatheStyle {
        int segments = 12;
        bool smooth = false;
        Vec2 squash{1, 1};
        bool capped = true;
    };
    static void Lathe(Mesh& mesh, const Frame& frame, const std::vector<Vec2>& profile, LatheStyle style,
                      float uvPerMetre);
    // A plain cylinder of `radius` and `length` up the frame's axis, from its origin.
    static void Cylinder(Mesh& mesh, const Frame& frame, float radius, float length, int segments, float uvPerMetre);
    // An ellipsoid of `radii` (right, up, forward) centred on the origin.
    static void Ellipsoid(Mesh& mesh, const Frame& frame, Vec3 radii, int rings, int segments, float uvPerMetre);

    // The outline (right, up) pushed `depth` along forward, centred on the origin: a stock's side
    // profile made solid.
    static void Extrusion(Mesh& mesh, const Frame& frame, const std::vector<Vec2>& outline, float depth, float uvPerMetre);

    // A flat card of `size` in the right-up plane, centred on the origin and facing -forward,
    // showing the rectangle `uvMin` to `uvMax` of its texture (foliage, grass: drawn both sides).
    static void Card(Mesh& mesh, const Frame& frame, Vec2 size, Vec2 uvMin, Vec2 uvMax);

    // A flat round face of `radius` in the right-up plane facing -forward, its texture spanning
    // `uvSpan` metres across and centred on it (a printed target face).
    static void Disc(Mesh& mesh, const Frame& frame, float radius, int segments, float uvSpan);

    // A lumpy faceted stone: an ellipsoid of `radii` whose surface is pushed in and out by up to
    // `roughness` of its size, the same lumps for the same `seed`.
    static void Rock(Mesh& mesh, const Frame& frame, Vec3 radii, float roughness, int seed, float uvPerMetre);
};

}  // namespace modelgen
