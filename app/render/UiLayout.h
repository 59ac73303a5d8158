#pragma once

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
};

// The UI of the loaded scenes on a screen of `screenSize` pixels, in drawing order: scenes in
// load order, each in hierarchy order (a parent before its children, siblings in order), so
// the last element that contains a point is the one on top there.
class UiLayout {
public:
    static std::vector<UiElement> Collect(engine::Vector2 screenSize);
    // The topmost element at `point` that satisfies `accepts`, if any.
    template <class Accepts>
    static const UiElement* TopmostAt(const std::vector<UiElement>& elements, engine::Vector2 point, Accepts accepts) {
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (it->rect.Contains(point) && accepts(*it->object)) return &*it;
        return nullptr;
    }

private:
    static void CollectBelow(engine::GameObject& object, engine::Rect parentRect, float scale,
                             std::vector<UiElement>& out);
};
