/*
 * Holds the measurements and colours of the printed faces, built on first call and shared by
 * reference afterwards, so models and textures work from the same numbers. Rings are painted in
 * list order, so a smaller one must follow the larger one it sits in.
 */
#include "tools/modelgen/TargetFaces.h"

namespace modelgen {

const TargetFaces::Face& TargetFaces::Board() {
    static const Face face{"target_board", 1.4f, 512, {217, 204, 166},
                           {{0.62f, {26, 26, 26}},
                            {0.50f, {242, 242, 235}},
                            {0.38f, {26, 26, 26}},
                            {0.28f, {242, 242, 235}},
                            {0.18f, {26, 26, 26}},
                            {0.08f, {255, 51, 38}}}};
    return face;
}

const TargetFaces::Face& TargetFaces::DuelBoard() {
    static const Face face{"target_duel", 1.3f, 256, {240, 238, 228},
                           {{0.6f, {102, 158, 255}},
                            {0.5f, {31, 92, 219}},
                            {0.4f, {255, 102, 89}},
                            {0.3f, {219, 31, 31}},
                            {0.2f, {255, 237, 115}},
                            {0.1f, {255, 214, 26}}}};
    return face;
}

const TargetFaces::Face& TargetFaces::Plate() {
    // The background shows as a 0.02 m edge, half the span being 0.52 and the outermost ring 0.5.
    static const Face face{"target_plate", 1.04f, 256, {105, 58, 38},
                           {{0.5f, {166, 77, 38}}, {0.35f, {204, 102, 51}}, {0.2f, {242, 140, 64}}}};
    return face;
}

}  // namespace modelgen
