#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uifw {

// A picture on the UI: a named sprite tinted by a colour.
class Image : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Image";
    static void Describe(engine::FieldSet<Image>& fields) {
        fields.Field("sprite", &Image::sprite).Field("color", &Image::color);
    }

    std::string sprite;
    engine::Color color{1, 1, 1, 1};
};

}  // namespace uifw
