#pragma once

#include <string>
#include <vector>

#include "tools/picturegen/Canvas.h"

namespace modelgen {

// The printed faces of the ringed targets: each ring's radius is its scoring zone's in the
// target's template, so what the player sees is what scores. A face texture spans `span` metres
// square, centred on the rings.
class TargetFaces {
public:
    struct PrintedRing {
        float radius;  // metres
        picturegen::Colour colour;
    };
    struct Face {
        std::string texture;
        float span;
        int pixels;
        picturegen::Colour background;
        std::vector<PrintedRing> rings;  // outermost first
    };

    static const Face& Board();      // TargetBoard: the paper board on its legs
    static const Face& DuelBoard();  // RingTarget: the duel's coloured board
    static const Face& Plate();      // TargetPlate: the painted steel plate
};

}  // namespace modelgen
