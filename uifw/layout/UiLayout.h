#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "uifw/layout/UiElement.h"

namespace engine {
class GameObject;
}

namespace uifw {

class TextMeasure;

// The UI of the loaded scenes on a screen of `screenSize` pixels, in drawing order, as the
// window draws it, hit-tests it and the layout check reads it. First the views and HUDs: scenes
// in load order, each in hierarchy order (a parent before its children, siblings in order). Then
// the popups, wherever they lie, above all of that: those not open yet, then the open ones in
// the order they were shown, each after its dim. A popup larger than the screen is shrunk to fit
// it, less a margin, about its pivot, with all it holds. So the last element that shows a point
// is the one on top there. What lies below a scroll list is clipped to the list's rectangle. A
// transform's scale grows or shrinks the element about its pivot, with all below it; its z
// rotation turns the element and carries what lies below it round its pivot (a fortune wheel's
// sectors); a popup or view fades what it holds as it shows and hides. Given the font's metrics,
// each text is fitted to its rectangle (TextFit).
class UiLayout {
public:
    // Laying out
    static std::vector<UiElement> Collect(engine::Vector2 screenSize, TextMeasure* measure = nullptr);
    // The room a shrunk popup leaves at each edge of the screen, in reference pixels.
    static constexpr float kPopupMargin = 10;

    // Hit-testing: the topmost element at `point` that satisfies `accepts`, if any.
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
    // A popup met among the views, laid out after them.
    struct HeldPopup {
        engine::GameObject* object;
        engine::Rect parentRect;
        Inherited inherited;
    };
    // One walk over the hierarchy: what it lays out, and where it puts the popups it meets (none:
    // it is laying out a popup, and what lies in it is the popup's).
    struct Walk {
        engine::Rect screen;
        float uiScale;
        TextMeasure* measure;
        std::vector<UiElement>& out;
        std::vector<HeldPopup>* popups;
    };
    // `fit`: a further scale of this object alone (a popup shrunk to fit the screen).
    static void CollectBelow(engine::GameObject& object, engine::Rect parentRect, Inherited inherited, Walk& walk,
                             float fit = 1);
    static void CollectPopups(std::vector<HeldPopup>& popups, Walk& walk);
    static float FitOnScreen(const engine::GameObject& popup, engine::Rect parentRect, const Walk& walk);
    static void AddElement(engine::GameObject& object, engine::Rect shown, const Inherited& inherited, Walk& walk);
};

}  // namespace uifw
