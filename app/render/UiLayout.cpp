/*
 * Flattens the object trees of the loaded scenes into a list of screen rectangles, parents ahead
 * of children. CollectBelow carries two things down: the plain layout rectangle, which children
 * are placed in, and an Inherited value with the scales, turns, clip and opacity gathered on the
 * way. Inherited is passed by copy, so what one child adds does not reach its siblings.
 */
#include "app/render/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"
#include "uifw/popups/Popup.h"
#include "uifw/views/View.h"
#include "uifw/widgets/ScrollList.h"

namespace {

engine::Rect Intersection(engine::Rect a, engine::Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give one of zero size, which as a clip still hides everything;
    // it is not the same as having no clip.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// The opacity an object's own popup or view gives it and what lies below it.
float OwnAlpha(const engine::GameObject& object) {
    float alpha = 1;
    if (const auto* popup = object.GetComponent<uifw::Popup>(); popup && popup->enabled()) alpha *= popup->alpha();
    if (const auto* view = object.GetComponent<uifw::View>(); view && view->enabled()) alpha *= view->alpha();
    return alpha;
}

}  // namespace

UiLayout::Turn UiLayout::Turn::About(engine::Vector2 pivot, float degrees) const {
    if (degrees == 0) return *this;
    const float radians = degrees * 3.14159265358979f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // p -> R p + (pivot - R pivot), then this turn.
    const engine::Vector2 shift{pivot.x - (pivot.x * c - pivot.y * s), pivot.y - (pivot.x * s + pivot.y * c)};
    Turn turned;
    turned.cos = cos * c - sin * s;
    turned.sin = sin * c + cos * s;
    // The new turn acts first and this one after it, so the shift is itself turned before the old
    // offset is added.
    turned.offset = {shift.x * cos - shift.y * sin + offset.x, shift.x * sin + shift.y * cos + offset.y};
    return turned;
}

std::vector<UiElement> UiLayout::Collect(engine::Vector2 screenSize) {
    std::vector<UiElement> elements;
    const engine::Rect screen{0, 0, screenSize.x, screenSize.y};
    const float scale = uifw::RectTransform::ScaleFor(screenSize);
    for (const auto& scene : engine::World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (engine::GameObject* root : scene->rootObjects()) CollectBelow(*root, screen, {}, scale, elements);
    }
    return elements;
}

void UiLayout::CollectBelow(engine::GameObject& object, engine::Rect parentRect, Inherited inherited, float uiScale,
                            std::vector<UiElement>& out) {
    // An inactive object hides its whole subtree.
    if (!object.activeInHierarchy()) return;
    // This happens ahead of the placement check: an object without a RectTransform adds no
    // element, yet it still fades its children and hands them its parent's rectangle.
    inherited.alpha *= OwnAlpha(object);
    engine::Rect rect = parentRect;
    if (const auto* placement = object.GetComponent<uifw::RectTransform>(); placement) {
        rect = placement->RectIn(parentRect, uiScale);
        // The transform's scale works about the pivot: the pivot stays where the layout put it.
        const engine::Vector3 own = object.transform().localScale();
        // Only the size of the scale counts; a negative one does not mirror the element.
        const engine::Vector2 scale{std::abs(own.x), std::abs(own.y)};
        const engine::Vector2 pivot{rect.x + rect.width * placement->pivot.x, rect.y + rect.height * placement->pivot.y};
        // With a pivot at x 100 and scale 0.5, starting from origin 0 and factor 1, the origin
        // becomes 50 and the factor 0.5. The pivot maps to 50 + 50 = 100, unmoved, and x 200 maps
        // to 150.
        inherited.origin = {inherited.origin.x + pivot.x * inherited.factor.x * (1 - scale.x),
                            inherited.origin.y + pivot.y * inherited.factor.y * (1 - scale.y)};
        inherited.factor = {inherited.factor.x * scale.x, inherited.factor.y * scale.y};
        const engine::Rect laid{inherited.origin.x + rect.x * inherited.factor.x, inherited.origin.y + rect.y * inherited.factor.y,
                                rect.width * inherited.factor.x, rect.height * inherited.factor.y};
        // Ancestors' turns move only the centre. The rectangle stays upright, and the angle
        // travels beside it for the drawing code to apply.
        const engine::Vector2 centre = inherited.turn.Apply({laid.x + laid.width / 2, laid.y + laid.height / 2});
        const engine::Rect shown{centre.x - laid.width / 2, centre.y - laid.height / 2, laid.width, laid.height};
        // Added before the turn and clip are updated below, since an object's own turn about its
        // pivot and its own list clip are for its children only.
        out.push_back({&object, shown, object.transform().eulerAngles().z, inherited.clip, inherited.factor, inherited.alpha});
        const engine::Vector2 laidPivot{laid.x + laid.width * placement->pivot.x, laid.y + laid.height * placement->pivot.y};
        inherited.turn = inherited.turn.About(laidPivot, object.transform().localEulerAngles().z);
        if (const auto* list = object.GetComponent<uifw::ScrollList>(); list && list->enabled())
            inherited.clip = inherited.clip ? Intersection(*inherited.clip, shown) : shown;
    }
    // Children get the unscaled rectangle; passing the scaled one would apply the scale twice, as
    // it also travels in the inherited factor.
    for (engine::Transform* child : object.transform().children())
        CollectBelow(child->gameObject(), rect, inherited, uiScale, out);
}
