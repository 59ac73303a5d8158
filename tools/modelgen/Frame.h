#pragma once

#include "tools/modelgen/Vec3.h"

namespace modelgen {

// Where a shape is built: an origin and three unit axes. Shapes are described in the frame's own
// right / up / forward terms, so one shape can be laid along a barrel, tilted like a bipod leg or
// stood upright like a trunk.
struct Frame {
    Vec3 origin;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};

    static Frame At(Vec3 origin);
    // Up along `direction` (a barrel along +x, a leg slanting down), right kept square to it.
    static Frame Along(Vec3 origin, Vec3 direction);
    // This frame turned about its own forward axis (a grip's rake) or right axis (a leg's splay).
    Frame RolledAboutForward(float degrees) const;
    Frame PitchedAboutRight(float degrees) const;
    Frame TurnedAboutUp(float degrees) const;

    Vec3 Point(Vec3 local) const { return origin + right * local.x + up * local.y + forward * local.z; }
    Vec3 Direction(Vec3 local) const { return right * local.x + up * local.y + forward * local.z; }
};

}  // namespace modelgen
