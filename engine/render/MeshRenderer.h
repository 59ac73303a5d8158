#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// Draws a built-in shape at its object: "Cube", "Sphere", "Quad", "Disc", "Cylinder", "Plane".
// Its colour is the material's when it has one, else its own.
class MeshRenderer : public Component {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";
    static void Describe(FieldSet<MeshRenderer>& fields);

    Color EffectiveColor() const { return material ? material->color : color; }

    std::string mesh = "Cube";
    Color color{1, 1, 1, 1};
    MaterialRef material;
};

}  // namespace engine
