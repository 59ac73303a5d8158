#pragma once

#include "tools/modelgen/Model.h"

namespace modelgen {

// The first-person arms, in the rifles' own frame and scale (receiver at the origin, barrel along
// +x), so that placed under the same parent as any rifle the right hand holds its Grip and the
// left hand cups its Forend. Rigid parts, each pivoting at its joint for the rifle's animator:
// Arms > UpperArm_L > ForeArm_L > LeftHand, and the same on the right.
class ArmsModel {
public:
    static Model Make();

    // Where the hands hold every rifle: the grip's middle and a point under the forend.
    static constexpr Vec3 kGripHold{-0.21f, -0.11f, 0};
    static constexpr Vec3 kForendHold{0.4f, -0.07f, 0};

private:
    struct Arm {
        const char* upperName;
        const char* foreName;
        const char* handName;
        Vec3 shoulder, elbow, wrist;
    };
    static void AddArm(Model& model, const Arm& arm, int sleeve, int glove, bool trigger);
};

}  // namespace modelgen
