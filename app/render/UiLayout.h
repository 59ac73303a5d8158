#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// One element of the screen's UI: an active object with a RectTransform, where it lands.
struct UiElement {
    engine::GameObject* object;
    engine::Rect rect;  // screen pixels, origin bottom left
    float degrees;      // turned anticlockwise about the rectangle's centre
    std::optional<engine::Rect> clip{};  // the part of the screen it may show in (a scroll list's viewport)
    bool Shows(engine::Vector2 point) const { return rect.Contains(point) && (!clip || clip->Contains(point)); }
};

// The UI of the loaded scenes on a screen of `screenSize` pixels, in drawing order: scenes in
// load order, each in hierarchy order (a parent before its children, siblings in order), so
// the last element that shows a point is the one on top there. What lies below a scroll list
// is clipped to the list's rectangle.
class UiLayout {
public:
    static std::vector<UiElement> Collect(engine::Vector2 screenSize);
    // The topmost element at `point` that satisfies `accepts`, if any.
    template <class Accepts>
    static const UiElement* TopmostAt(const std::vector<UiElement>& elements, engine::Vector2 point, Accepts accepts) {
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (it->Shows(point) && accepts(*it->object)) return &*it;
        return nullptr;
    }

private:
    static void CollectBelow(engine::GameObject& object, engine::Rect parentRect, std::optional<engine::Rect> clip,
                             float scale, std::vector<UiElement>& out);
};
