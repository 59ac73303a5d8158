#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "uifw/layout/TextFit.h"

namespace engine {
class GameObject;
}

namespace uifw {

class Popup;

// One thing the screen's UI draws: an element (an active object with a RectTransform, where it
// lands), or the dim that a shown popup lays over everything behind it.
struct UiElement {
    enum class Kind { Element, PopupDim };

    engine::GameObject* object;          // a dim's is its popup's
    engine::Rect rect;                   // screen pixels, origin bottom left
    float degrees = 0;                   // turned anticlockwise about the rectangle's centre
    std::optional<engine::Rect> clip{};  // the part of the screen it may show in (a scroll list's viewport)
    engine::Vector2 scale{1, 1};         // its transform's scale with its ancestors', which its text follows
    float alpha = 1;                     // opacity of the popups and views it lies in, multiplied
    const Popup* popup = nullptr;        // a dim's popup
    std::optional<FittedText> text{};    // its text as set, when the layout was given the font's metrics
    Kind kind = Kind::Element;

    // Whether a press at `point` lands on it (a dim is never pressed).
    bool Shows(engine::Vector2 point) const {
        return kind == Kind::Element && rect.Contains(point) && (!clip || clip->Contains(point));
    }
};

}  // namespace uifw
