#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A point light; switched on and off by enabling the component.
class Light : public Component {
public:
    static constexpr std::string_view kTypeName = "Light";
    static void Describe(FieldSet<Light>& fields);

    Color color{1, 0.9f, 0.6f, 1};
    float intensity = 1;
    float range = 10;
};

}  // namespace engine
