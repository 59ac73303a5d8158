#pragma once

#include <vector>

#include "tools/modelgen/Model.h"

namespace modelgen {

// The targets on their stands, in their templates' frames: the scoring face at the origin facing
// the shooter (-z), +y up, the stand down to the ground. Nodes as the templates name them: Body
// with its Look (Board, Plate, Glass, Box, Lid, Lock, Torso, Head...) and the stand's parts. The
// ringed faces print their zones at the templates' radii (TargetFaces).
class TargetModels {
public:
    static std::vector<Model> All();

private:
    static Model Board();
    static Model DuelBoard();
    static Model Plate();
    static Model Bottle();
    static Model Chest();
    static Model Deer();
};

}  // namespace modelgen
