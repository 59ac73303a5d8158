#pragma once

#include <string>
#include <vector>

#include "tools/modelgen/Model.h"

namespace modelgen {

// The five sights, in the frame of the arsenal's scope templates: the origin on the rifle's scope
// seat (the rifles' "Scope Mount"), the tube along +x. Nodes as the templates name them (Tube,
// Objective, Ring, Eyepiece, Turret, "Mount Front", "Mount Rear"; the red dot's Housing, Lens, Dot,
// Base), each scope's Lens a glass disc of its own node.
class ScopeModels {
public:
    static std::vector<Model> All();

private:
    struct Spec {
        std::string file;
        std::string name;
        float tubeY, tubeDiameter, tubeHalfLength, turretY, mountX;
        float body[3];
        float ring[3];
        bool focusKnob;  // a side knob for parallax, on the larger glass
        bool sunshade;   // a hood past the objective
    };
    static Model RedDot();
    static Model Telescopic(const Spec& spec);
};

}  // namespace modelgen
