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
    engine::Vector2 scale{1, 1};  // its transform's scale with its ancestors', which its text follows
    float alpha = 1;              // opacity of the popups and views it lies in, multiplied
    bool Shows(engine::Vector2 point) const { return rect.Contains(point) && (!clip || clip->Contains(point)); }
};

// The UI of the loaded scenes on a screen of `screenSize` pixels, in drawing order: scenes in
// load order, each in hierarchy order (a parent before its children, siblings in order), so
// the last element that shows a point is the one on top there. What lies below a scroll list
// is clipped to the list's rectangle. A transform's scale grows or shrinks the element about its
// pivot, with all below it; its z rotation turns the element and carries what lies below it
// round its pivot (a fortune wheel's sectors); a popup or view fades what it holds as it shows
// and hides.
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
    // Where the turned ancestors carry a point: turned = (x cos - y sin, x sin + y cos) + offset.
    struct Turn {
        float cos = 1, sin = 0;
        engine::Vector2 offset{0, 0};
        engine::Vector2 Apply(engine::Vector2 p) const {
            return {p.x * cos - p.y * sin + offset.x, p.x * sin + p.y * cos + offset.y};
        }
        Turn About(engine::Vector2 pivot, float degrees) const;  // this one after a turn about pivot
    };
    // What an element takes from its ancestors: where their scales put its laid-out rectangle
    // (origin + point * factor), where their turns carry it, its clip and its opacity.
    struct Inherited {
        engine::Vector2 origin{0, 0};
        engine::Vector2 factor{1, 1};
        Turn turn{};
        std::optional<engine::Rect> clip{};
        float alpha = 1;
    };
    static void CollectBelow(engine::GameObject& object, engine::Rect parentRect, Inherited inherited, float uiScale,
                             std::vector<UiElement>& out);
};
