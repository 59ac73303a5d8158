#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uifw {

// A text element: what it says, in which colour and size.
class Text : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Text";
    static void Describe(engine::FieldSet<Text>& fields) {
        fields.Field("text", &Text::text).Field("color", &Text::color).Field("fontSize", &Text::fontSize);
    }

    std::string text;
    engine::Color color{1, 1, 1, 1};
    int fontSize = 24;
};

}  // namespace uifw
