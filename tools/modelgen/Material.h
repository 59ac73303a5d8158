#pragma once

#include <string>

namespace modelgen {

// How a part looks, as glTF's metallic-roughness material has it. `colour` is written as an
// artist picks it (sRGB, the templates' colours); the file holds it linear, as glTF wants.
struct Material {
    std::string name;
    float colour[4] = {1, 1, 1, 1};
    std::string texture;  // a PNG beside the model, named without ".png"; empty: the colour alone
    float metallic = 0;
    float roughness = 0.8f;
    bool cutOut = false;  // alpha-tested (foliage, grass): alpha below a half is not drawn, both sides are
};

}  // namespace modelgen
