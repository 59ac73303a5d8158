#pragma once

#include "tools/modelgen/Model.h"

namespace modelgen {

// The rival marksman, standing on the origin and facing +z as the rival's template does, posed to
// aim: the rifle shouldered, the cheek to the stock. Nodes as the template names them, so its
// animator and the shot find them: Body > Legs, Torso, Head, Cap, Arms > ("Upper Arm", Forearm,
// "Left Upper Arm", "Left Forearm", "Right Hand", "Left Hand", Rifle > Stock, Barrel, Scope, Muzzle).
// Arms pivots where the template's does; the aim is its rotation 0, which the animator sets.
class RivalModel {
public:
    static Model Make();

private:
    static void AddLimb(Model& model, int node, int material, Vec3 from, Vec3 to, float radiusFrom, float radiusTo);
    static void AddRifle(Model& model, int arms);
};

}  // namespace modelgen
