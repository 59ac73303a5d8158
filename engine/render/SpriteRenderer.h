#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A flat picture in the world, facing along the object's -z, tinted by `color`.
class SpriteRenderer : public Component {
public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    static void Describe(FieldSet<SpriteRenderer>& fields);

    std::string sprite = "Circle";  // "Circle", "Square", or a picture of content/sprites
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
};

}  // namespace engine
