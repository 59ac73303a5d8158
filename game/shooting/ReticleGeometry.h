#pragma once

#include <vector>

// Where the marks of the scope's mil-dot reticle fall. A mil is a thousandth of a radian of
// the scope camera's view; the picture's diameter spans the camera's vertical field of view,
// so a mark that far from the centre covers what is that many mils off the aim. The marks
// stand at the same offsets on all four arms: down and up for the drop, left and right for
// the wind drift. The window draws them by these measures and the autoplay's player counts them.
struct Reticle {
    int milsPerMark = 0;              // 0: no marks (the field of view is unusable)
    std::vector<float> markOffsets;   // pixels from the centre, nearest first
    std::vector<int> markMils;        // the mils of each mark
};

class ReticleGeometry {
public:
    // The marks out to `reach` (a fraction of the radius), at the finest step of 1, 2, 5, 10,
    // ... mils that keeps them at least kMinMarkSpacing pixels apart.
    static Reticle Build(float radiusPixels, float verticalFovDegrees, float reach);
    // The offset from the centre, in pixels, of a point `mils` off the aim.
    static float OffsetOfMils(float mils, float radiusPixels, float verticalFovDegrees);
    // Marks at multiples of this many steps are long and labelled.
    static constexpr int kMajorEvery = 5;
    static constexpr float kMinMarkSpacing = 12;
    // The scope shows its marks out to this share of the radius; the heavy posts start past them.
    static constexpr float kMarkReach = 0.56f;
};
