#pragma once

#include <vector>

#include "tools/modelgen/Model.h"

namespace modelgen {

// The scenery beside the trees, each standing on its origin (y 0 the ground), +z towards the
// range: boulders, a grass clump (alpha-tested cards), a fence section 6 m long along z as the
// levels lay them, a round hay bale, a sandbag wall, the shooting bench, and the barn (12 x 8 x 10 m,
// as the levels' barn) whose size tells the eye how far away it stands.
class PropModels {
public:
    static std::vector<Model> All();

private:
    static Model Boulder(const char* file, Vec3 radii, float sunk, int seed);
    static Model GrassClump();
    static Model Fence();
    static Model HayBale();
    static Model Sandbags();
    static Model ShootingBench();
    static Model Barn();
};

}  // namespace modelgen
