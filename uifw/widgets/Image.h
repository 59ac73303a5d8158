#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uifw/Picture.h"

namespace uifw {

// A picture on the UI, tinted by a colour: a picture from content when it names one, else a
// named sprite (a shape).
class Image : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Image";
    static void Describe(engine::FieldSet<Image>& fields) {
        fields.Field("sprite", &Image::sprite).Field("picture", &Image::picture).Field("color", &Image::color);
    }

    std::string sprite;
    PictureRef picture;
    engine::Color color{1, 1, 1, 1};
};

}  // namespace uifw
