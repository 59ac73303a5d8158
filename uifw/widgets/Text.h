#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uifw/text/Phrase.h"

namespace uifw {

// Where text sits in its rectangle: a row (upper, middle, lower) and a column (left, centre,
// right); each line of a block is aligned on the column too.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A text element: what it says, in which colour and size, where in its rectangle, and whether
// its lines wrap at the rectangle's width (else they break only at "\n"). Text too large for its
// rectangle is set smaller, down to `minFontSize`, until it fits (uifw::TextFit). The text is in
// the default language: it is shown in the player's (uifw::Translations::Shown).
class Text : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Text";
    static void Describe(engine::FieldSet<Text>& fields) {
        fields.Field("text", &Text::text)
            .Field("color", &Text::color)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("minFontSize", &Text::minFontSize);
    }

    std::string text;
    engine::Color color{1, 1, 1, 1};
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    int minFontSize = 10;
    // Words built by code around values, set through Translations::SayOn; never from content.
    Phrase phrase;
};

}  // namespace uifw

template <>
struct engine::EnumTraits<uifw::TextAlignment> {
    static constexpr std::array<std::string_view, 9> names{
        "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight",
    };
};
