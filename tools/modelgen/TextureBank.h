#pragma once

#include <string>
#include <vector>

#include "tools/modelgen/TargetFaces.h"
#include "tools/picturegen/Canvas.h"

namespace modelgen {

// The textures the models use, each a power-of-two PNG under its name: tiling surfaces (bark,
// wood, planks, metal, stone, straw, cloth, hide, the ground's grass, dirt and path), foliage and
// grass cut-outs with alpha, and the ringed targets' printed faces. Light, near-neutral surfaces
// are tinted by their material's colour, so one wood serves a walnut stock and a pine crate.
class TextureBank {
public:
    struct Named {
        std::string name;
        picturegen::Canvas canvas;
    };
    static std::vector<Named> All();

private:
    static picturegen::Canvas Bark();
    static picturegen::Canvas BirchBark();
    static picturegen::Canvas Wood();
    static picturegen::Canvas Planks();
    static picturegen::Canvas Metal();
    static picturegen::Canvas Roof();
    static picturegen::Canvas Stone();
    static picturegen::Canvas Straw();
    static picturegen::Canvas Burlap();
    static picturegen::Canvas Camouflage();
    static picturegen::Canvas Hide();
    static picturegen::Canvas GroundGrass();
    static picturegen::Canvas GroundDirt();
    static picturegen::Canvas GroundPath();
    static picturegen::Canvas BroadLeaves();
    static picturegen::Canvas PineBough();
    static picturegen::Canvas PalmFrond();
    static picturegen::Canvas GrassBlades();
    static picturegen::Canvas PrintedFace(const TargetFaces::Face& face);
};

}  // namespace modelgen
